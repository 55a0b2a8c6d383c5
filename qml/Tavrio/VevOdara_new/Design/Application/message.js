// Message and question boxes raised by a page through the message parameters. Not a library:
// it uses the window's add_qml and layers as the page sees them.
.import Navigation 1.0 as Navigation

function setMessage(title, info, cmd, cmdTo) {
    cpp_para.set_para("m_strMessageTitle", title);
    cpp_para.set_para("m_strMessageInfo", info);
    cpp_para.set_para("m_strMessageCmd", cmd === undefined ? "" : cmd);
    cpp_para.set_para("m_strMessageCmdTo", cmdTo === undefined ? "" : cmdTo);
}

// The information box, a moment after the key that raised it: its release finishes before the
// box covers it.
function inform(title, info) {
    run_later(100, function () {
        setMessage(title, info);
        add_qml(Navigation.Routes.messageBox, m_front);
    });
}

// The question box: on confirmation the box sends cmd to the module cmdTo.
function ask(title, info, cmd, cmdTo) {
    setMessage(title, info, cmd, cmdTo);
    add_qml(Navigation.Routes.questionBox, m_front);
}
