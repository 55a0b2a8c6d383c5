// The rules of the user pages: where a user's record lives, password checks and what changes
// when the current user does. Not a library: it reads the pages' context objects.
.import "../../workmaterial.js" as M

// Read when a user's info.ini holds no password; users made on the panel always have one.
var loginFallback = "0000";
var editFallback = "0";
var resetFallback = "927304";

function selectedUser() {
    return M.para("m_SelectUserName", "Guest");
}

function folder(user) {
    return M.libraryPath() + "/" + user;
}

function exists(user) {
    return param_mge.check_dir_exist(folder(user)) === 1;
}

function record(user, key, fallback) {
    return String(param_mge.try_get_path_fp_para(M.libraryPath(), user, "info.ini", key, fallback));
}

function setRecord(user, key, value) {
    param_mge.set_path_fp_para(M.libraryPath(), user, "info.ini", key, String(value));
}

function password(user, fallback) {
    return record(user, "m_sPassWord", fallback);
}

// Makes `user` current. The work screen sends the set-points anew; a self-material belongs to
// the user who was current, so the general preset 0 takes its place.
function makeCurrent(user) {
    M.setPara("m_nNeedSetPara", "1");
    M.setPara("m_nRunSide", "0");
    M.setPara("m_curUserName", user);
    leaveSelfMaterial();
}

function leaveSelfMaterial() {
    if (M.materialIndex() > 7) {
        M.setPara("m_strMaterialSelNameIndex", "0");
        M.setPara("m_strMaterialSelName", "主界面");
        M.setPara("m_nTabBarIndex", "0");
    }
}
