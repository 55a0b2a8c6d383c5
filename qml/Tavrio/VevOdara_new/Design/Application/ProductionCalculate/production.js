.pragma library

// The rows of the statistics list from the record lines "date count". A line that does not
// split at blanks into exactly two parts is not a record of the file's form and is left out.
function rows(lines) {
    var out = [];
    if (!lines)
        return out;
    for (var i = 0; i < lines.length; ++i) {
        var parts = String(lines[i]).split(" ");
        if (parts.length !== 2)
            continue;
        out.push({
                "date": parts[0],
                "count": parts[1]
            });
    }
    return out;
}

function pad2(n) {
    return (n < 10 ? "0" : "") + n;
}

// The record key of a day: "yyyy/MM/dd".
function dayKey(d) {
    return d.getFullYear() + "/" + pad2(d.getMonth() + 1) + "/" + pad2(d.getDate());
}

// The pieces of each of the n days up to today, oldest first, from the record lines: a day
// without a record pressed nothing. Each entry: {key, day (of the month), count, today}.
function lastDays(lines, today, n) {
    var counts = {};
    var records = rows(lines);
    for (var i = 0; i < records.length; ++i)
        counts[records[i].date] = parseInt(records[i].count, 10) || 0;
    var out = [];
    for (var k = n - 1; k >= 0; --k) {
        var d = new Date(today.getFullYear(), today.getMonth(), today.getDate() - k);
        var key = dayKey(d);
        out.push({
                "key": key,
                "day": d.getDate(),
                "count": counts[key] || 0,
                "today": k === 0
            });
    }
    return out;
}

function maxCount(days) {
    var max = 0;
    for (var i = 0; i < days.length; ++i)
        max = Math.max(max, days[i].count);
    return max;
}
