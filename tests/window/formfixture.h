// SPDX-License-Identifier: MIT
#pragma once

#include "Unit1.h"

#include <QLocale>
#include <QStringList>

#include <memory>

// A fresh window in a chosen locale, with the error and information boxes caught so no
// test ever waits on a modal box.
struct FormFixture
{
    explicit FormFixture(const QLocale &locale = QLocale(QLocale::German, QLocale::Germany))
    {
        QLocale::setDefault(locale);
        lcl::setErrorBox([this](const QString &, const QString &text) { errors << text; });
        lcl::setInfoBox([this](const QString &, const QString &text) { messages << text; });
        form = std::make_unique<TForm1>();
    }
    ~FormFixture()
    {
        form.reset();
        lcl::setErrorBox({});
        lcl::setInfoBox({});
    }
    TForm1 *operator->() const { return form.get(); }

    QStringList errors;
    QStringList messages;
    std::unique_ptr<TForm1> form;
};

inline lcl::TColor colourOf(const lcl::TPanel *panel)
{
    return lcl::toTColor(panel->color());
}
