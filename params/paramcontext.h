#pragma once

#include <QString>

#include <functional>

class BaseModule;
class DataDeleter;

// What the parameter helpers (packs, the other machine kinds' materials) need of the module that
// hosts them, handed in so each helper can be built and tested on its own. The folders and the
// thickness state are references: the host resolves its folders again at start-up and the
// helpers see the values in force.
struct ParamContext
{
    BaseModule &module;      // the store, the module's own files, the boxes, the log, the commands
    const QString &techPath; // ".../Config/TechLibrary/"
    const QString &paraPath; // ".../Config/"
    const QString &rootPath; // the data root, "/" at the end
    const QString &visionPath; // ".../Vision/"
    const DataDeleter &deleter;
    double &lastMaterialThick;               // the laser material thickness last chosen
    double &lastThickOffset;                 // its vision offset
    std::function<void()> transferTechFile;  // sends the technology file to the controller side
    std::function<void()> parametersChanged; // the material lists changed on disk
};
