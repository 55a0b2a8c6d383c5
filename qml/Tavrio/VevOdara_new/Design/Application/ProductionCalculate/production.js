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
