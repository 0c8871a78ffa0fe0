// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuitfields.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <string>

// "supply=12 ledClass=red count=2": the texts of one question as a test's table writes them,
// each field under its key (calc::circuitFields); "_" stands for a blank. A name the table
// misspells stops the test rather than leaving a field empty.
inline calc::CircuitTexts circuitTexts(const QString &options)
{
    calc::CircuitTexts result;
    for (const QString &pair : options.split(' ', Qt::SkipEmptyParts)) {
        const QString key = pair.left(pair.indexOf('='));
        const auto field =
            std::find_if(calc::circuitFields.begin(), calc::circuitFields.end(),
                         [&](const calc::CircuitFieldInfo &f) { return key == f.key.data(); });
        if (field == calc::circuitFields.end())
            qFatal("unknown field in %s", qPrintable(pair));
        result.*(field->text) = pair.mid(pair.indexOf('=') + 1).replace('_', ' ').toStdString();
    }
    return result;
}
