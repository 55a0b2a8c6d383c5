import QtQuick 2.12
import QtTest 1.2
import VNQML 1.0

// VInput_Suffix: the numeric filter and clamp, the parameter binding and the keypad hand-over.
Item {
    id: root
    width: 800
    height: 480

    MemoryStore {
        id: store
    }
    SignalSpy {
        id: keypadSpy
        target: Host
        signalName: "keypadWanted"
    }
    Component {
        id: inputComponent
        VInput_Suffix {
            width: 300
            height: 40
        }
    }

    TestCase {
        name: "VInput_Suffix"
        when: windowShown

        function init() {
            store.reset();
            Host.store = store;
            Host.keypadEnabled = true;
            keypadSpy.clear();
        }

        function test_filter_data() {
            return [
                { tag: "leading zero", mode: 2, typed: "05", expected: "5" },
                { tag: "leading point", mode: 2, typed: ".5", expected: "5" },
                { tag: "inner sign", mode: 2, typed: "1-2", expected: "12" },
                { tag: "sign with mode 1", mode: 1, typed: "-3", expected: "-3" },
                { tag: "sign with mode 2", mode: 2, typed: "-3", expected: "3" },
                { tag: "zero point stays", mode: 2, typed: "0.", expected: "0." },
                { tag: "letters dropped", mode: 1, typed: "a1b.2", expected: "1.2" },
                { tag: "filter off", mode: 0, typed: "ab-", expected: "ab-" }
            ];
        }
        function test_filter(data) {
            var input = createTemporaryObject(inputComponent, root, { "enable_input_lmt": data.mode });
            input.textInput.text = data.typed;
            compare(input.textInput.text, data.expected);
        }

        function test_clamp_data() {
            return [
                { tag: "above", typed: "900", expected: "500" },
                { tag: "below", typed: "5", expected: "10" },
                { tag: "inside", typed: "250", expected: "250" },
                { tag: "empty stays empty", typed: "", expected: "" }
            ];
        }
        function test_clamp(data) {
            var input = createTemporaryObject(inputComponent, root, {
                    "enable_value_lmt": 1,
                    "min_value_lmt": 10,
                    "max_value_lmt": 500
                });
            input.textInput.text = "42";
            input.textInput.text = data.typed;
            compare(input.textInput.text, data.expected);
        }

        function test_binding_writes_only_after_focus() {
            store.put("m_dTemperatureOffset", "7");
            var input = createTemporaryObject(inputComponent, root, {
                    "para_name": "m_dTemperatureOffset",
                    "tag": "补偿",
                    "targetInputId": "1"
                });
            compare(input.textInput.text, "7");
            store.put("m_dTemperatureOffset", "8");
            Host.refresh();
            compare(input.textInput.text, "8");
            compare(store.writes, []);

            // Taking the focus hands the input to the keypad and starts storing.
            input.textInput.forceActiveFocus();
            verify(input.isEditing);
            compare(keypadSpy.count, 1);
            var wanted = keypadSpy.signalArguments[0];
            compare(wanted[0], input.textInput);
            compare(wanted[1], "补偿");
            compare(wanted[2], false);
            compare(wanted[3], "1");

            store.put("m_dTemperatureOffset", "9");
            Host.refresh();
            compare(store.writes, ["m_dTemperatureOffset=9"]);
        }

        function test_no_keypad_when_disabled() {
            var input = createTemporaryObject(inputComponent, root);
            Host.keypadEnabled = false;
            input.textInput.forceActiveFocus();
            compare(keypadSpy.count, 0);
            verify(input.isEditing);
        }
    }
}
