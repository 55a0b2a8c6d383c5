import QtQml 2.12

// A parameter store for the component library's tests, as Host.store: values in memory and a
// log of every write ("name=value").
QtObject {
    property var values: ({})
    property var writes: []

    function try_get_para(name, fallback) {
        return name in values ? values[name] : String(fallback);
    }
    function set_para(name, value) {
        values[name] = String(value);
        writes.push(name + "=" + value);
    }
    function get_para(name) {
        return values[name];
    }
    function put(name, value) {
        values[name] = String(value);
    }
    function reset() {
        values = {};
        writes = [];
    }
}
