#pragma once

#include <QString>

// What the controller board accepts on each line the panel writes. Values come from the operator
// pages, but also from material files, the parameter store and parameter packs, which anyone can
// edit; this is the last check before the press. Every register line is confined here: a
// set-point outside its register's range is clamped to the nearest end; a line without a finite
// number, a switch register with a value the panel never sends, a register the panel never
// writes or a machine command it never sends is refused.
namespace SetpointLimits {

struct Range
{
    int reg;
    double min;
    double max;
    bool whole;   // written as a whole number
    bool switch_; // one of a few fixed values: anything else is refused, not clamped
};

// The range of a register the panel writes, nullptr for any other register.
const Range *range(int reg);

struct Checked
{
    QString body; // the line to send; empty when refused
    QString note; // why it was clamped or refused; empty when it goes out as it came
};

// One line body without white space, such as "$100=1800" or "M190".
Checked check(const QString &body);

} // namespace SetpointLimits
