import QtQuick 2.12
import QtTest 1.2
import "qrc:/VevOdara_new/Design/workarea.js" as W
import "qrc:/VevOdara_new/Design/workmaterial.js" as M

// The work area's logic, workarea.js, on its own: each step against a record of the stores and
// the wire, for what it gives back to the page and what it writes and sends, in order.
TestCase {
    name: "WorkArea"

    // The stores and the wire as the logic sees them: the material file and the parameters as
    // tables, and every write and command in one log ("file key=value", "para key=value",
    // "module command").
    function record(material, params) {
        var io = {
            "material": material === undefined ? {} : material,
            "params": params === undefined ? {} : params,
            "log": []
        };
        io.ranges = function () {
            return param_mge.setpoint_ranges();
        };
        io.para = function (name, fallback) {
            return name in io.params ? String(io.params[name]) : fallback;
        };
        io.setPara = function (name, value) {
            io.params[name] = String(value);
            io.log.push("para " + name + "=" + value);
        };
        io.readMaterial = function (key, fallback) {
            return key in io.material ? String(io.material[key]) : fallback;
        };
        io.writeMaterial = function (key, value) {
            io.material[key] = String(value);
            io.log.push("file " + key + "=" + value);
        };
        io.store = function (key, value) {
            io.writeMaterial(key, value);
            io.setPara(key, value);
        };
        io.send = function (module, cmd) {
            io.log.push(module + " " + cmd);
        };
        io.sendPress = function (cmd) {
            io.send("VevOdaraMotion", "Qml##" + cmd);
        };
        return io;
    }
    function sent(io) {
        return io.log.filter(function (line) {
            return line.indexOf("VevOdara") === 0;
        });
    }
    // The page after taking over a step's changes.
    function after(state, changes) {
        var next = {};
        for (var name in state)
            next[name] = state[name];
        for (name in changes)
            next[name] = changes[name];
        return next;
    }
    // The page in segment mode with `count` segments of 10, 20, 30, 40 s, `selected` active.
    function segments(count, selected) {
        return {
            "segmentMode": true,
            "nSegmentCount": count,
            "nCountDownID": selected,
            "nDestCountMulti": [10, 20, 30, 40],
            "nDestCount": (selected + 1) * 10
        };
    }

    // --- loading --------------------------------------------------------------------------

    function test_load_defaults() {
        var io = record();
        var state = W.load(io);
        compare(state, {
                    "curUnit": 0,
                    "bFirstOnTemper": false,
                    "nNeedRunBee": 0,
                    "nTempUp": 1,
                    "nTemperValue": 180,
                    "nSegmentCount": 2,
                    "nCountDownID": 0,
                    "nDestCountMulti": [80, 80, 80, 80],
                    "segmentMode": false,
                    "nDestCount": 80,
                    "countdownText": "80S"
                });
        compare(io.log, ["VevOdaraMotion Qml##ResetE05Count", "para m_nDestTemperature=180", "para m_nDestPress=80", "para m_nSegmentCount=2", "para m_nCurCountIndex=0", "file m_nCurCountIndex=0", "para m_nDestTimer=80", "para m_nDestTimer1=80", "para m_nDestTimer2=80", "para m_nDestTimer3=80", "para m_nDestTimer4=80", "para m_nNeedSetPara=0", "VevOdaraSerial Qml##update_UIValue"]);
    }

    function test_load_parameters_data() {
        return [
            { tag: "°F", params: { "m_nCurTemeratureUnit": "1" }, name: "curUnit", value: 1 },
            { tag: "unit 2 is °F", params: { "m_nCurTemeratureUnit": "2" }, name: "curUnit", value: 1 },
            { tag: "unit not a number is °C", params: { "m_nCurTemeratureUnit": "x" }, name: "curUnit", value: 0 },
            { tag: "holding", params: { "m_nFirstOnTemper": "1" }, name: "bFirstOnTemper", value: true },
            { tag: "beep due", params: { "m_nNeedRunBee": "1" }, name: "nNeedRunBee", value: 1 },
            { tag: "cooling", params: { "m_nTempUp": "0" }, name: "nTempUp", value: 0 }
        ];
    }
    function test_load_parameters(data) {
        compare(W.load(record({}, data.params))[data.name], data.value);
    }

    // A hand-edited file cannot give more segments than the row holds, nor a selection outside it.
    function test_load_clamps_segments_data() {
        return [
            { tag: "3 of 3", count: "3", index: "2", expectedCount: 3, expectedIndex: 2 },
            { tag: "count 7", count: "7", index: "3", expectedCount: 4, expectedIndex: 3 },
            { tag: "count 1", count: "1", index: "1", expectedCount: 2, expectedIndex: 1 },
            { tag: "count not a number", count: "x", index: "0", expectedCount: 2, expectedIndex: 0 },
            { tag: "index past the count", count: "3", index: "5", expectedCount: 3, expectedIndex: 2 },
            { tag: "index below 0", count: "4", index: "-1", expectedCount: 4, expectedIndex: 0 }
        ];
    }
    function test_load_clamps_segments(data) {
        var io = record({ "m_nSegmentCount": data.count, "m_nCurCountIndex": data.index });
        var state = W.load(io);
        compare(state.nSegmentCount, data.expectedCount);
        compare(state.nCountDownID, data.expectedIndex);
        compare(io.params.m_nSegmentCount, String(data.expectedCount));
        compare(io.params.m_nCurCountIndex, String(data.expectedIndex));
        // The row is built from the first segment in the file.
        compare(io.material.m_nCurCountIndex, "0");
    }

    function test_load_segment_mode_sends_the_selected_time() {
        var io = record({ "m_nSegmentCount": "3", "m_nCurCountIndex": "2", "m_nDestTimer": "45", "m_nDestTimer1": "10", "m_nDestTimer2": "20", "m_nDestTimer3": "30", "m_nDestTemperature": "99.4" },
                        { "m_nUseSeparateCounter": "1", "m_nNeedSetPara": "1" });
        var state = W.load(io);
        compare(state.segmentMode, true);
        compare(state.nDestCountMulti, [10, 20, 30, 80]);
        compare(state.nDestCount, 30);
        compare(state.countdownText, "30S");
        compare(state.nTemperValue, 99.4);
        compare(sent(io), ["VevOdaraMotion Qml##ResetE05Count", "VevOdaraMotion Qml##set_DestTimer##30", "VevOdaraMotion Qml##ChangeMaterialPara##99.4##30", "VevOdaraSerial Qml##update_UIValue"]);
        compare(io.params.m_nDestTimer, "45");
        compare(io.params.m_nDestTimer3, "30");
        compare(io.params.m_nNeedSetPara, "0");
    }

    function test_load_single_mode_sends_the_preset_when_asked() {
        var io = record({ "m_nDestTimer": "45", "m_nDestTemperature": "150" }, { "m_nNeedSetPara": "1" });
        var state = W.load(io);
        compare(state.nDestCount, 45);
        compare(state.countdownText, "45S");
        compare(sent(io), ["VevOdaraMotion Qml##ResetE05Count", "VevOdaraMotion Qml##ChangeMaterialPara##150##45", "VevOdaraSerial Qml##update_UIValue"]);
    }

    // --- temperature ----------------------------------------------------------------------

    // Destination 180 °C, heating; the page takes over each step's changes before the next.
    function test_actual_temperature_data() {
        return [
            { tag: "°C reach once, hold, leave", unit: 0, holding: false, readings: [1789, 1801, 1812, 1862], shown: ["178", "180", "180", "186"], beeps: 1 },
            { tag: "°C holding window below", unit: 0, holding: true, readings: [1705, 1699], shown: ["180", "169"], beeps: 0 },
            { tag: "°F reach once, hold, leave", unit: 1, holding: false, readings: [1789, 1801, 1812, 1872], shown: ["354", "356", "356", "369"], beeps: 1 }
        ];
    }
    function test_actual_temperature(data) {
        var io = record({}, { "m_nDestTemperature": "180" });
        var state = { "curUnit": data.unit, "bFirstOnTemper": data.holding, "nTempUp": 1, "nNeedRunBee": 1 };
        for (var i = 0; i < data.readings.length; ++i) {
            var changes = W.actualTemperature(state, data.readings[i], io);
            compare(changes.actualText, data.shown[i], "reading " + data.readings[i]);
            compare(changes.hasReading, true);
            fuzzyCompare(changes.dActTemp, data.readings[i] / 10, 1e-9);
            state = after(state, changes);
        }
        compare(sent(io).length, data.beeps);
        compare(state.nNeedRunBee, data.beeps ? 0 : 1);
        compare(io.para("m_nNeedRunBee", "1"), data.beeps ? "0" : "1");
        compare(state.bFirstOnTemper, data.beeps > 0 || data.holding);
        if (data.beeps)
            compare(io.log, ["VevOdaraMotion Qml##run_Bee", "para m_nNeedRunBee=0", "para m_nFirstOnTemper=1"]);
    }

    function test_actual_temperature_bar() {
        var io = record({}, { "m_nDestTemperature": "200" });
        var state = { "curUnit": 0, "bFirstOnTemper": false, "nTempUp": 1, "nNeedRunBee": 0 };
        compare(W.actualTemperature(state, 1000, io).temperatureRate, 50);
        compare(W.actualTemperature(state, 2500, io).temperatureRate, 100);
    }

    function test_no_answer() {
        compare(W.noAnswer(true), { "actualText": "--", "hasReading": false });
        compare(W.noAnswer(false), {});
    }

    function test_step_temperature_data() {
        return [
            { tag: "°C + at 220", unit: 0, value: 220, delta: 1, stored: "220", expected: 220 },
            { tag: "°C - at 0", unit: 0, value: 0, delta: -1, stored: "0", expected: 0 },
            { tag: "°C + at 180", unit: 0, value: 180, delta: 1, stored: "181", expected: 181 },
            { tag: "°C + from 99.4 counts from 99", unit: 0, value: 99.4, delta: 1, stored: "100", expected: 100 },
            { tag: "°F + at 428", unit: 1, value: 220, delta: 1, stored: "220.0", expected: 220 },
            { tag: "°F + to 212", unit: 1, value: 99.4, delta: 1, stored: "100.0", expected: 100 },
            { tag: "°F - at 32", unit: 1, value: 0, delta: -1, stored: "0.0", expected: 0 }
        ];
    }
    function test_step_temperature(data) {
        var io = record();
        var changes = W.stepTemperature({ "curUnit": data.unit, "nTemperValue": data.value, "dActTemp": 50 }, data.delta, io);
        compare(changes, { "nTemperValue": data.expected, "nTempUp": data.expected >= 50 ? 1 : 0, "bFirstOnTemper": false });
        compare(io.log, ["para m_nFirstOnTemper=0", "file m_nDestTemperature=" + data.stored, "para m_nDestTemperature=" + data.stored, "VevOdaraMotion Qml##set_temperature"]);
    }

    function test_clear_reached() {
        var io = record();
        compare(W.clearReached(io), { "bFirstOnTemper": false });
        compare(io.log, ["para m_nFirstOnTemper=0"]);
    }

    // --- countdown ------------------------------------------------------------------------

    function test_time_keys() {
        compare(W.timeKeys(0), ["m_nDestTimer", "m_nDestTimer1"]);
        compare(W.timeKeys(1), ["m_nDestTimer2"]);
        compare(W.timeKeys(3), ["m_nDestTimer4"]);
    }

    function test_step_time_data() {
        return [
            { tag: "single - at 1", mode: false, selected: 0, time: 1, delta: -1, expected: 1, keys: ["m_nDestTimer", "m_nDestTimer1"] },
            { tag: "single + at 999", mode: false, selected: 0, time: 999, delta: 1, expected: 999, keys: ["m_nDestTimer", "m_nDestTimer1"] },
            { tag: "single + at 80", mode: false, selected: 0, time: 80, delta: 1, expected: 81, keys: ["m_nDestTimer", "m_nDestTimer1"] },
            // A selection left over from segment mode does not count in single mode.
            { tag: "single with a segment selected", mode: false, selected: 2, time: 80, delta: -1, expected: 79, keys: ["m_nDestTimer", "m_nDestTimer1"] },
            { tag: "segment 1", mode: true, selected: 0, time: 10, delta: 1, expected: 11, keys: ["m_nDestTimer", "m_nDestTimer1"] },
            { tag: "segment 3", mode: true, selected: 2, time: 30, delta: -1, expected: 29, keys: ["m_nDestTimer3"] }
        ];
    }
    function test_step_time(data) {
        var io = record();
        var changes = W.stepTime({ "segmentMode": data.mode, "nCountDownID": data.selected, "nDestCount": data.time, "nDestCountMulti": [10, 20, 30, 40] }, data.delta, io);
        var times = [10, 20, 30, 40];
        times[data.mode ? data.selected : 0] = data.expected;
        compare(changes, { "nDestCountMulti": times, "secondRate": 100, "nDestCount": data.expected, "countdownText": data.expected + "S" });
        var log = [];
        data.keys.forEach(function (key) {
            log.push("file " + key + "=" + data.expected, "para " + key + "=" + data.expected);
        });
        log.push("VevOdaraMotion Qml##set_DestTimer##" + data.expected, "para m_nNeedSetPara=0");
        compare(io.log, log);
    }

    function test_step_time_leaves_the_page_state_alone() {
        var state = segments(4, 1);
        W.stepTime(state, 1, record());
        compare(state.nDestCountMulti, [10, 20, 30, 40]);
    }

    function test_timer_page_segment() {
        var single = record();
        W.chooseTimerSegment({ "segmentMode": false, "nCountDownID": 2 }, single);
        compare(single.log, ["para m_nSideTimerSet=0"]);
        var io = record();
        W.chooseTimerSegment(segments(4, 2), io);
        compare(io.log, ["para m_nSideTimerSet=2", "file m_nCurCountIndex=2", "para m_nCurCountIndex=2"]);
    }

    function test_heat_second_data() {
        return [
            { tag: "running", run: 1, second: 40, text: "40S", rate: 50 },
            { tag: "running, a third left", run: 1, second: 27, text: "27S", rate: 33.8 },
            { tag: "running past the full time", run: 1, second: 100, text: "100S", rate: 100 },
            { tag: "at rest", run: 0, second: 40, text: "80S", rate: 100 }
        ];
    }
    function test_heat_second(data) {
        compare(W.heatSecond({ "nRun": data.run, "nDestCount": 80 }, data.second), { "countdownText": data.text, "secondRate": data.rate });
    }

    function test_stopped() {
        compare(W.stopped({ "nRun": 1, "nDestCount": 35 }), { "nRun": 0, "countdownText": "35S", "secondRate": 100 });
    }

    // --- segments -------------------------------------------------------------------------

    function test_select_segment() {
        var io = record();
        compare(W.selectSegment(segments(4, 0), 2, io), { "nCountDownID": 2, "nDestCount": 30, "countdownText": "30S" });
        compare(io.log, ["file m_nCurCountIndex=2", "para m_nCurCountIndex=2", "VevOdaraMotion Qml##set_DestTimer##30"]);
    }

    // The new segment copies the last one's time from the file and becomes the selected one.
    function test_add_segment_data() {
        return [
            { tag: "2 to 3", count: 2, times: [10, 20, 80, 80] },
            { tag: "3 to 4", count: 3, times: [10, 20, 30, 80] }
        ];
    }
    function test_add_segment(data) {
        var io = record({ "m_nDestTimer1": "10", "m_nDestTimer2": "20", "m_nDestTimer3": "30" });
        var state = segments(data.count, 0);
        state.nDestCountMulti = data.times;
        var last = (data.count) * 10;
        var times = data.times.slice();
        times[data.count] = last;
        compare(W.addSegment(state, io), { "nSegmentCount": data.count + 1, "nDestCountMulti": times, "nCountDownID": data.count, "nDestCount": last, "countdownText": last + "S" });
        compare(io.log, ["file m_nSegmentCount=" + (data.count + 1), "para m_nSegmentCount=" + (data.count + 1), "file m_nDestTimer" + (data.count + 1) + "=" + last, "para m_nDestTimer" + (data.count + 1) + "=" + last, "file m_nCurCountIndex=" + data.count, "para m_nCurCountIndex=" + data.count, "VevOdaraMotion Qml##set_DestTimer##" + last]);
        compare(state.nDestCountMulti, data.times);
    }

    function test_add_segment_without_a_time_in_the_file() {
        var io = record();
        compare(W.addSegment(segments(2, 1), io).nDestCountMulti, [10, 20, 80, 40]);
        compare(io.material.m_nDestTimer3, "80");
    }

    function test_add_segment_at_four_does_nothing() {
        var io = record();
        compare(W.addSegment(segments(4, 3), io), {});
        compare(io.log, []);
    }

    function test_delete_question() {
        compare(W.deleteQuestion(segments(2, 0), 1), null);
        compare(W.deleteQuestion(segments(3, 0), 1), { "number": 2, "cmd": "Qml##delete_counter##1", "cmdTo": "VevOdaraMotion" });
        compare(W.deleteQuestion(segments(4, 3), 3).cmd, "Qml##delete_counter##3");
    }

    function test_delete_segment_data() {
        return [
            // Deleting the second of four: segments 1, 2, 3 keep the old times of 1, 3, 4.
            { tag: "2 of 4, 3 selected", count: 4, selected: 2, index: 1, times: [10, 30, 40, 0], expectedSelected: 1 },
            { tag: "the selected one, the next takes over", count: 4, selected: 1, index: 1, times: [10, 30, 40, 0], expectedSelected: 1 },
            { tag: "the selected last one of 4", count: 4, selected: 3, index: 3, times: [10, 20, 30, 0], expectedSelected: 2 },
            { tag: "the selected last one of 3", count: 3, selected: 2, index: 2, times: [10, 20, 0, 40], expectedSelected: 1 },
            { tag: "after the selected one", count: 4, selected: 0, index: 2, times: [10, 20, 40, 0], expectedSelected: 0 },
            { tag: "the first, 4 selected", count: 4, selected: 3, index: 0, times: [20, 30, 40, 0], expectedSelected: 2 },
            { tag: "the first of 3, selected", count: 3, selected: 0, index: 0, times: [20, 30, 0, 40], expectedSelected: 0 }
        ];
    }
    function test_delete_segment(data) {
        var io = record();
        var state = segments(data.count, data.selected);
        var changes = W.deleteSegment(state, data.index, io);
        var seconds = data.times[data.expectedSelected];
        compare(changes, { "nDestCountMulti": data.times, "nSegmentCount": data.count - 1, "nCountDownID": data.expectedSelected, "nDestCount": seconds, "countdownText": seconds + "S" });
        var log = [];
        for (var k = data.index; k < data.count; ++k)
            log.push("file m_nDestTimer" + (k + 1) + "=" + data.times[k], "para m_nDestTimer" + (k + 1) + "=" + data.times[k]);
        // The selection goes into the file only.
        log.push("file m_nSegmentCount=" + (data.count - 1), "para m_nSegmentCount=" + (data.count - 1), "file m_nCurCountIndex=" + data.expectedSelected, "VevOdaraMotion Qml##set_DestTimer##" + seconds);
        compare(io.log, log);
        compare(state.nDestCountMulti, [10, 20, 30, 40]);
    }

    function test_delete_segment_refused_data() {
        return [
            { tag: "only 2 segments", count: 2, index: 1 },
            { tag: "index below 0", count: 3, index: -1 },
            { tag: "index at the count", count: 3, index: 3 },
            { tag: "index past the row", count: 4, index: 4 }
        ];
    }
    function test_delete_segment_refused(data) {
        var io = record();
        compare(W.deleteSegment(segments(data.count, 0), data.index, io), {});
        compare(io.log, []);
    }

    // Whatever is deleted and whatever was selected, the selection stays in the row and on the
    // segment it was on, unless that one went.
    function test_delete_keeps_the_selection_in_range() {
        var maxSegments = param_mge.setpoint_ranges().maxSegments;
        verify(maxSegments >= 3);
        for (var count = 3; count <= maxSegments; ++count) {
            for (var selected = 0; selected < count; ++selected) {
                for (var index = 0; index < count; ++index) {
                    var state = segments(count, selected);
                    var changes = W.deleteSegment(state, index, record());
                    var where = count + " segments, " + selected + " selected, " + index + " deleted";
                    verify(changes.nCountDownID >= 0 && changes.nCountDownID < changes.nSegmentCount, where);
                    if (index !== selected)
                        compare(changes.nDestCountMulti[changes.nCountDownID], state.nDestCountMulti[selected], where);
                    compare(changes.nDestCount, changes.nDestCountMulti[changes.nCountDownID], where);
                }
            }
        }
    }

    // Add to 4, delete down to 2: the count and the selection follow, the file with them.
    function test_add_and_delete_in_turn() {
        var io = record({ "m_nDestTimer1": "10", "m_nDestTimer2": "20" });
        var state = after(segments(2, 0), { "nDestCountMulti": [10, 20, 80, 80] });
        state = after(state, W.addSegment(state, io));
        state = after(state, W.addSegment(state, io));
        compare(state.nSegmentCount, 4);
        compare(W.addSegment(state, io), {});
        state = after(state, W.deleteSegment(state, 3, io));
        state = after(state, W.deleteSegment(state, 0, io));
        compare(W.deleteSegment(state, 0, io), {});
        compare(state.nSegmentCount, 2);
        compare(state.nCountDownID, 1);
        compare(state.nDestCountMulti, [20, 20, 0, 0]);
        compare(io.material.m_nSegmentCount, "2");
        compare(io.material.m_nCurCountIndex, "1");
        compare([io.material.m_nDestTimer1, io.material.m_nDestTimer2, io.material.m_nDestTimer3, io.material.m_nDestTimer4], ["20", "20", "0", "0"]);
    }

    function test_switch_on() {
        var io = record({ "m_nDestTimer": "45", "m_nDestTimer1": "10", "m_nDestTimer2": "20", "m_nDestTimer4": "40" });
        compare(W.switchSegmentMode(true, io), { "nCountDownID": 0, "segmentMode": true, "secondRate": 100, "nDestCountMulti": [10, 20, 80, 40], "nDestCount": 10, "countdownText": "10S" });
        compare(io.log, ["file m_nCurCountIndex=0", "para m_nCurCountIndex=0", "para m_nDestTimer1=10", "para m_nDestTimer2=20", "para m_nDestTimer3=80", "para m_nDestTimer4=40", "para m_nUseSeparateCounter=1", "VevOdaraMotion Qml##set_DestTimer##10"]);
    }

    function test_switch_off() {
        var io = record({ "m_nDestTimer": "45", "m_nDestTimer1": "10" });
        compare(W.switchSegmentMode(false, io), { "nCountDownID": 0, "segmentMode": false, "secondRate": 100, "nDestCount": 45, "countdownText": "45S" });
        compare(io.log, ["file m_nCurCountIndex=0", "para m_nCurCountIndex=0", "para m_nUseSeparateCounter=0", "VevOdaraMotion Qml##set_DestTimer##45"]);
    }

    function test_run_index_data() {
        return [
            { tag: "next segment", index: 1, changes: { "nCountDownID": 1, "nDestCount": 20, "countdownText": "20S" }, log: ["file m_nCurCountIndex=1"] },
            { tag: "last segment", index: 2, changes: { "nCountDownID": 2, "nDestCount": 30, "countdownText": "30S" }, log: ["file m_nCurCountIndex=2"] },
            { tag: "past the row", index: 3, changes: {}, log: [] },
            { tag: "below 0", index: -1, changes: {}, log: [] }
        ];
    }
    function test_run_index(data) {
        var io = record();
        compare(W.runIndex(segments(3, 0), data.index, io), data.changes);
        compare(io.log, data.log);
    }

    // --- on the panel ---------------------------------------------------------------------

    // workmaterial.js as the page imports it is the logic's io: the chosen material's file and
    // the parameter store (the stubs here), and the command strings to the modules.
    function test_workmaterial_is_the_io() {
        cpp_para.reset();
        cpp_tool.reset();
        param_mge.reset();
        cpp_para.put("m_strMaterialSelNameIndex", "3");
        compare(W.addSegment(segments(2, 0), M), { "nSegmentCount": 3, "nDestCountMulti": [10, 20, 80, 40], "nCountDownID": 2, "nDestCount": 80, "countdownText": "80S" });
        var file = "/cfg/TechLibrary/MainMaterial|Guest|3.ini|";
        compare(param_mge.calls(), [file + "m_nSegmentCount|3", file + "m_nDestTimer3|80", file + "m_nCurCountIndex|2"]);
        compare(cpp_para.writes(), ["m_nSegmentCount=3", "m_nDestTimer3=80", "m_nCurCountIndex=2"]);
        compare(cpp_tool.commands(), ["VevOdaraMotion|Qml##set_DestTimer##80"]);
    }
}
