pragma Singleton
import QtQuick 2.12

// What the library asks of the program it runs in, in one place: the program connects these
// once, and no element of the library knows the program's objects.
//   - the key click: keyClick(true) when a key goes down, keyClick(false) when it comes up;
//   - the parameter store behind bound elements (para_name): store is an object with
//     try_get_para(name, fallback) and set_para(name, value); refresh() asks every bound
//     element to read its value again;
//   - the on-screen keypad: an input that takes the focus while keypadEnabled raises
//     keypadWanted with itself, its label, whether it is a password and its range rule;
//   - leaving a frame for another page: pageWanted(address).
QtObject {
    property var store: null
    property bool keypadEnabled: true

    signal keyClick(bool down)
    signal refresh
    signal written(string name, string value)
    signal keypadWanted(Item input, string name, bool password, string inputId)
    signal pageWanted(string address)

    // A parameter that the store does not hold, or no store, reads as fallback.
    function read(name, fallback) {
        return store ? String(store.try_get_para(name, fallback)) : String(fallback);
    }
    function write(name, value) {
        if (!store)
            return;
        store.set_para(name, String(value));
        written(name, String(value));
    }
}
