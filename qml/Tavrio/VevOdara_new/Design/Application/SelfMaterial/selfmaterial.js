// The self-material wizard's shared state and rules: the three pages are separate pages, linked
// by the name in m_sAddMaterialName. Not a library: it reads the pages' context objects.
.import "../../workmaterial.js" as M

function name() {
    return M.para("m_sAddMaterialName", "M1");
}

// The current user's folder and its self-material folder.
function userFolder() {
    return M.libraryPath() + "/" + M.userName();
}

function folder() {
    return userFolder() + "/SelfMaterial";
}

function filePath(materialName) {
    return folder() + "/" + materialName + ".ini";
}

function read(key, fallback) {
    return String(param_mge.try_get_path_fp_para(userFolder(), "SelfMaterial", name() + ".ini", key, fallback));
}

function write(key, value) {
    param_mge.set_path_fp_para(userFolder(), "SelfMaterial", name() + ".ini", key, String(value));
}

// --- a material that existed before the wizard -------------------------------------------
// Overwriting an existing name resets its file at once; the operator may still cancel on the
// temperature page. The old file waits here until the wizard ends, so that a cancel brings it
// back instead of deleting a material the operator had before.

function backupFolder() {
    return M.configPath() + ".selfmaterial-backup";
}

function clearBackup() {
    param_mge.delete_file(backupFolder());
}

function keepOriginal(materialName) {
    clearBackup();
    cpp_tool.copy_file(filePath(materialName), backupFolder());
}

// Cancel on the temperature page: the material is as it was before the wizard, or gone when
// the wizard created it.
function undoCreation() {
    var kept = backupFolder() + "/" + name() + ".ini";
    if (param_mge.check_file_exist(kept) === 1)
        cpp_tool.copy_file(kept, folder());
    else
        param_mge.delete_file(filePath(name()));
    clearBackup();
}

// --- values ------------------------------------------------------------------------------

// The shown temperature of a stored °C value in the unit (0 °C, 1 °F), a whole number.
function shownTemperature(celsius, unit) {
    return unit === 0 ? String(celsius) : String(Math.round(M.toFahrenheit(celsius)));
}

