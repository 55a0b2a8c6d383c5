.pragma library
.import "workmaterial.js" as M

// What the work area (VevOdaraWork.qml) does on loading, on its keys and on the signals it
// listens to: the destination and its keys, the actual temperature, the countdown and the timed
// segments. A library: every function takes
//   s   the page's state, read only: an object with the page's property names (the page itself
//       or a plain object), of which it reads only what it names;
//   io  the stores and the wire: para, setPara, readMaterial, writeMaterial, store (material
//       file and parameter), send, sendPress, and the set-point ranges (ranges), as
//       workmaterial.js has them where the page
//       imports it (a test passes its own record);
// and returns the page properties that change, which the page takes over. Nothing here is kept
// between calls.

var minSegments = 2;

function merged(changes, more) {
    for (var name in more)
        changes[name] = more[name];
    return changes;
}

function withTime(times, index, value) {
    var copy = times.slice();
    copy[index] = value;
    return copy;
}

// The countdown at rest: its full time and the text shown.
function countdown(seconds) {
    return {
        "nDestCount": seconds,
        "countdownText": seconds + "S"
    };
}

// --- loading ------------------------------------------------------------------------------

// The four segment times of the material file, each also copied into its parameter.
function readSegmentTimes(io) {
    var times = [];
    var maxSegments = io.ranges().maxSegments;
    for (var k = 1; k <= maxSegments; ++k) {
        var t = io.readMaterial("m_nDestTimer" + k, "80");
        times.push(M.toInt(t, 80));
        io.setPara("m_nDestTimer" + k, t);
    }
    return times;
}

function load(io) {
    io.sendPress("ResetE05Count");
    var state = {
        "curUnit": M.toInt(io.para("m_nCurTemeratureUnit", "0"), 0) === 0 ? 0 : 1,
        "bFirstOnTemper": io.para("m_nFirstOnTemper", "0") === "1",
        "nNeedRunBee": M.toInt(io.para("m_nNeedRunBee", "0"), 0),
        "nTempUp": M.toInt(io.para("m_nTempUp", "1"), 1)
    };

    var temperature = io.readMaterial("m_nDestTemperature", "180");
    state.nTemperValue = M.toNumber(temperature, 180);
    var press = io.readMaterial("m_nDestPress", "80");
    // A hand-edited file must not give a segment row the screen cannot hold.
    state.nSegmentCount = M.clamp(M.toInt(io.readMaterial("m_nSegmentCount", "2"), 2), minSegments, io.ranges().maxSegments);
    state.nCountDownID = M.clamp(M.toInt(io.readMaterial("m_nCurCountIndex", "0"), 0), 0, state.nSegmentCount - 1);
    io.setPara("m_nDestTemperature", temperature);
    io.setPara("m_nDestPress", press);
    io.setPara("m_nSegmentCount", state.nSegmentCount);
    io.setPara("m_nCurCountIndex", state.nCountDownID);

    // The segment row starts from the first segment in the file; the selection shown is the
    // one read above.
    io.writeMaterial("m_nCurCountIndex", "0");
    var destTimer = io.readMaterial("m_nDestTimer", "80");
    io.setPara("m_nDestTimer", destTimer);
    state.nDestCountMulti = readSegmentTimes(io);

    state.segmentMode = io.para("m_nUseSeparateCounter", "0") === "1";
    var seconds = state.segmentMode ? state.nDestCountMulti[state.nCountDownID] : M.toInt(destTimer, 80);
    merged(state, countdown(seconds));
    if (state.segmentMode)
        io.sendPress("set_DestTimer##" + seconds);

    if (io.para("m_nNeedSetPara", "0") === "1")
        io.sendPress("ChangeMaterialPara##" + state.nTemperValue + "##" + seconds);
    io.setPara("m_nNeedSetPara", "0");
    // The link answers at once with the last actual temperature, ambient values and humidity.
    io.send("VevOdaraSerial", "Qml##update_UIValue");
    return state;
}

// --- temperature --------------------------------------------------------------------------

// The display follows the platen again instead of holding the destination.
function clearReached(io) {
    io.setPara("m_nFirstOnTemper", "0");
    return {
        "bFirstOnTemper": false
    };
}

// A reading in tenths of °C: what the display shows, the bar, and the first reaching of the
// destination (with the one beep after power-on).
function actualTemperature(s, reading, io) {
    var dest = M.toNumber(io.para("m_nDestTemperature", "0"), 0);
    var shown = M.actualDisplay(reading, dest, s.bFirstOnTemper, s.nTempUp === 1, s.curUnit);
    var changes = {
        "dActTemp": reading * 0.1,
        "hasReading": true,
        "actualText": shown.text,
        "temperatureRate": M.temperatureRate(reading, dest)
    };
    if (shown.reached) {
        if (s.nNeedRunBee === 1) {
            io.sendPress("run_Bee");
            changes.nNeedRunBee = 0;
            io.setPara("m_nNeedRunBee", "0");
        }
        io.setPara("m_nFirstOnTemper", "1");
        changes.bFirstOnTemper = true;
    }
    return changes;
}

// A controller that does not answer has no temperature to show.
function noAnswer(silent) {
    return silent ? {
        "actualText": "--",
        "hasReading": false
    } : {};
}

// The destination's + and − keys: one step of the shown unit, within the limits, stored in °C.
function stepTemperature(s, delta, io) {
    var ranges = io.ranges();
    var shown = M.clampTemperature(M.shownDestination(s.nTemperValue, s.curUnit) + delta, s.curUnit, ranges);
    var stored = M.storedTemperature(shown, s.curUnit, ranges);
    var value = parseFloat(stored);
    var changes = merged({
        "nTemperValue": value,
        "nTempUp": value >= s.dActTemp ? 1 : 0
    }, clearReached(io));
    io.store("m_nDestTemperature", stored);
    io.sendPress("set_temperature");
    return changes;
}

// --- countdown ----------------------------------------------------------------------------

// The keys holding segment `index`'s time; the first segment's is also the single countdown's.
function timeKeys(index) {
    return index === 0 ? ["m_nDestTimer", "m_nDestTimer1"] : ["m_nDestTimer" + (index + 1)];
}

// Writes a segment's time (0 in single mode) into the material file and the parameters.
function storeSegmentTime(index, value, io) {
    timeKeys(index).forEach(function (key) {
        io.store(key, value);
    });
}

// The time's + and − keys: the single countdown, or the selected segment in segment mode.
function stepTime(s, delta, io) {
    var segment = s.segmentMode ? s.nCountDownID : 0;
    var value = M.clampTime(s.nDestCount + delta, io.ranges());
    storeSegmentTime(segment, value, io);
    io.sendPress("set_DestTimer##" + value);
    io.setPara("m_nNeedSetPara", "0");
    return merged({
        "nDestCountMulti": withTime(s.nDestCountMulti, segment, value),
        "secondRate": 100
    }, countdown(value));
}

// Before the timer page opens: which time it edits.
function chooseTimerSegment(s, io) {
    io.setPara("m_nSideTimerSet", s.segmentMode ? s.nCountDownID : 0);
    if (s.segmentMode)
        io.store("m_nCurCountIndex", s.nCountDownID);
}

// Each second of a running cycle shows what is left; at rest the full time.
function heatSecond(s, seconds) {
    if (s.nRun !== 1)
        return atRest(s);
    return {
        "countdownText": seconds + "S",
        "secondRate": M.secondRate(seconds, s.nDestCount)
    };
}

function atRest(s) {
    return {
        "countdownText": s.nDestCount + "S",
        "secondRate": 100
    };
}

function stopped(s) {
    return merged({
        "nRun": 0
    }, atRest(s));
}

// --- segments -----------------------------------------------------------------------------

// A tap on segment `index`: it becomes the active one.
function selectSegment(s, index, io) {
    var seconds = s.nDestCountMulti[index];
    io.store("m_nCurCountIndex", index);
    io.sendPress("set_DestTimer##" + seconds);
    return merged({
        "nCountDownID": index
    }, countdown(seconds));
}

// "+": a new last segment with the time of the last one, selected.
function addSegment(s, io) {
    if (s.nSegmentCount >= io.ranges().maxSegments)
        return {};
    var count = s.nSegmentCount + 1;
    var last = M.toInt(io.readMaterial("m_nDestTimer" + s.nSegmentCount, "80"), 80);
    io.store("m_nSegmentCount", count);
    io.store("m_nDestTimer" + count, last);
    var times = withTime(s.nDestCountMulti, count - 1, last);
    return merged({
        "nSegmentCount": count,
        "nDestCountMulti": times
    }, selectSegment({
        "nDestCountMulti": times
    }, count - 1, io));
}

// A long press on segment `index`: the question box to raise (its command, which the box sends
// on confirmation, and the segment's number for its text), or null when deleting is refused.
function deleteQuestion(s, index) {
    if (s.nSegmentCount <= minSegments)
        return null;
    return {
        "number": index + 1,
        "cmd": "Qml##delete_counter##" + index,
        "cmdTo": "VevOdaraMotion"
    };
}

// The module's answer to the confirmed question: segment `index` goes, the later times move
// forward, the freed last place becomes 0, and the selection stays on the segment it was on
// (on the next one when that was the one deleted, or on the new last one).
function deleteSegment(s, index, io) {
    if (index < 0 || index >= s.nSegmentCount || s.nSegmentCount <= minSegments)
        return {};
    var count = s.nSegmentCount - 1;
    var times = s.nDestCountMulti.slice();
    for (var k = index; k < count; ++k)
        times[k] = times[k + 1];
    times[count] = 0;
    for (k = index; k <= count; ++k)
        io.store("m_nDestTimer" + (k + 1), times[k]);
    io.store("m_nSegmentCount", count);

    var selected = s.nCountDownID;
    if (index < selected)
        selected -= 1;
    else if (index === selected)
        selected = Math.min(index, count - 1);
    io.writeMaterial("m_nCurCountIndex", selected);
    io.sendPress("set_DestTimer##" + times[selected]);
    return merged({
        "nDestCountMulti": times,
        "nSegmentCount": count,
        "nCountDownID": selected
    }, countdown(times[selected]));
}

// The segment-mode check box: the first segment of the file's times, or the single countdown.
function switchSegmentMode(on, io) {
    io.store("m_nCurCountIndex", "0");
    var changes = {
        "nCountDownID": 0,
        "segmentMode": on,
        "secondRate": 100
    };
    var seconds;
    if (on) {
        changes.nDestCountMulti = readSegmentTimes(io);
        seconds = changes.nDestCountMulti[0];
    } else {
        seconds = M.toInt(io.readMaterial("m_nDestTimer", "80"), 80);
    }
    io.setPara("m_nUseSeparateCounter", on ? "1" : "0");
    io.sendPress("set_DestTimer##" + seconds);
    return merged(changes, countdown(seconds));
}

// The controller moved on to segment `index` of a running cycle.
function runIndex(s, index, io) {
    if (index < 0 || index >= s.nSegmentCount)
        return {};
    io.writeMaterial("m_nCurCountIndex", index);
    return merged({
        "nCountDownID": index
    }, countdown(s.nDestCountMulti[index]));
}
