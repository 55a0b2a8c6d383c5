.pragma library

var imageFolder = "qrc:/VevOdara_new/Image/";

// The extension of a name of the form "base.ext"; "" for a name with no "." or more than one,
// which the stick page treats as documents of no known kind.
function extension(name) {
    var parts = String(name).split(".");
    return parts.length === 2 ? parts[1] : "";
}

// Only "pdf" in all lower or all upper case is a document the panel opens.
function isPdf(name) {
    var ext = extension(name);
    return ext === "pdf" || ext === "PDF";
}

function iconFor(name, isFolder) {
    if (isFolder)
        return imageFolder + "文件夹.png";
    var ext = extension(name);
    if (ext === "pdf" || ext === "PDF")
        return imageFolder + "pdf.png";
    if (["jpg", "bmp", "png", "JPG", "BMP", "PNG"].indexOf(ext) >= 0)
        return imageFolder + "图片.png";
    return imageFolder + "文档.png";
}

// The software update is the file of exactly the agreed name, nothing that merely starts so.
function hasEntry(names, wanted) {
    return names.indexOf(wanted) >= 0;
}
