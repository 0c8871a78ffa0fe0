// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <string>

// "supply=12 led=red count=2": the texts of one question as a test's table writes them; "_"
// stands for a blank. A name the table misspells stops the test rather than leaving a field
// empty.
inline calc::CircuitTexts circuitTexts(const QString &options)
{
    using T = calc::CircuitTexts;
    static const std::map<QString, std::string T::*> members = {
        {"supply", &T::supply},         {"supplyMin", &T::supplyMin},
        {"supplyMax", &T::supplyMax},   {"class", &T::supplyClass},
        {"led", &T::ledClass},          {"forward", &T::forward},
        {"forwardMin", &T::forwardMin}, {"forwardMax", &T::forwardMax},
        {"current", &T::current},       {"count", &T::count},
        {"total", &T::total},           {"series", &T::series},
        {"tolerance", &T::tolerance},   {"max", &T::maxCurrent},
        {"sweep", &T::sweep},
    };
    T result;
    for (const QString &pair : options.split(' ', Qt::SkipEmptyParts)) {
        const qsizetype at = pair.indexOf('=');
        const auto member = members.find(pair.left(at));
        if (member == members.end())
            qFatal("unknown field in %s", qPrintable(pair));
        result.*(member->second) = pair.mid(at + 1).replace('_', ' ').toStdString();
    }
    return result;
}
