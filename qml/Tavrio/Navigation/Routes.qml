pragma Singleton
import QtQuick 2.12

// Every page, dialog, overlay and keyboard the screens open, by name: the one place that knows
// where in the resources a document lies. Screens open pages with show_qml(Routes.<name>, ...)
// and never spell an address themselves.
QtObject {
    readonly property string design: "qrc:/VevOdara_new/Design/"
    readonly property string application: design + "Application/"

    // --- the two frames and the work screen's pages ----------------------------------------
    readonly property string workFrame: "qrc:/VevOdara_new/VevOdaraDesigner.qml"
    readonly property string applicationFrame: design + "ApplicationDesigner.qml"
    readonly property string temperatureSet: design + "TemperatureSet.qml"
    readonly property string timerSet: design + "TimerSet.qml"

    // --- material choice and the application pager -----------------------------------------
    readonly property string materialSelect: design + "MaterialSelect/MaterialSelect.qml"
    readonly property string materialStatusBar: design + "MaterialSelect/MaterialStatusBar.qml"
    readonly property string materialName: design + "MaterialSelect/MaterialNameKeyboard.qml"
    readonly property string applicationMenu: application + "Application.qml"

    // --- users ------------------------------------------------------------------------------
    readonly property string users: application + "UserInformation/UserInformation.qml"
    readonly property string login: application + "UserInformation/LoginPasswordKeyboard.qml"
    readonly property string newUserName: application + "UserInformation/UserNameKeyboard.qml"
    readonly property string newUserPassword: application + "UserInformation/PasswordKeyboard.qml"
    readonly property string editUserPassword: application + "UserInformation/EditPasswordKeyboard.qml"
    readonly property string editUser: application + "UserInformation/EditInformation.qml"
    readonly property string renameUser: application + "UserInformation/ModifyNameKeyboard.qml"
    readonly property string changePassword: application + "UserInformation/ModifyPasswordKeyboard.qml"

    // --- self-materials ---------------------------------------------------------------------
    readonly property string selfMaterialName: application + "SelfMaterial/MaterialNameKeyboard.qml"
    readonly property string selfMaterialTemperature: application + "SelfMaterial/TemperatureSet.qml"
    readonly property string selfMaterialTimer: application + "SelfMaterial/TimerSet.qml"

    // --- production, files, information -----------------------------------------------------
    readonly property string production: application + "ProductionCalculate/ProductionCal.qml"
    readonly property string history: application + "ProductionCalculate/HistoryPage.qml"
    readonly property string usb: application + "FilePage/UsbView.qml"
    readonly property string usbFiles: application + "FilePage/UDiskFilePage.qml"
    readonly property string pdfViewer: application + "FilePage/PdfViewer.qml"
    readonly property string instructions: application + "InstructionPage/InstructionPage.qml"
    readonly property string about: application + "AboutMachine/AboutMachine.qml"
    readonly property string contactUs: application + "ContactUs/ContactUs.qml"

    // --- settings ---------------------------------------------------------------------------
    readonly property string settings: application + "Setting/Setting.qml"
    readonly property string language: application + "Setting/language.qml"
    readonly property string machineParameters: application + "Setting/CtrlTemperature.qml"
    readonly property string wallpaper: application + "Setting/CtrlBackground.qml"
    readonly property string brightness: application + "Setting/brightSetting.qml"
    readonly property string volume: application + "Setting/volumeSetting.qml"
    readonly property string beep: application + "Setting/beepsetting.qml"
    readonly property string display: application + "Setting/showsetting.qml"
    readonly property string productDate: application + "Setting/productdate.qml"
    readonly property string question: application + "Setting/question.qml"
    readonly property string machineTime: application + "Setting/machinetime.qml"
    readonly property string shopView: application + "Setting/ShopView.qml"
    readonly property string shopViewKeyboard: application + "Setting/ShopViewKeyboard.qml"

    // The folder of the screens' pictures.
    readonly property string images: "qrc:/VevOdara_new/Image/"

    // --- dialogs, overlays, keyboards -------------------------------------------------------
    readonly property string messageBox: "qrc:/Dialog/ShowMessageBox.qml"
    readonly property string questionBox: "qrc:/Dialog/ShowMessageBox_question.qml"
    readonly property string closeDialog: "qrc:/Dialog/CloseDialog.qml"
    readonly property string modalBoxPanel: "qrc:/Dialog/ModalBoxPanel.qml"
    readonly property string errorOverlay: "qrc:/Dialog/ErrorOverlay.qml"
    readonly property string emergencyOverlay: "qrc:/Dialog/EmergencyOverlay.qml"
    readonly property string chooseMaterial: "qrc:/Module/ChoseMaterial.qml"
    readonly property string numericKeypad: "qrc:/Module/NumericKeypad.qml"
    readonly property string functionKeyboard: "qrc:/Module/FunctionKeyboard.qml"
}
