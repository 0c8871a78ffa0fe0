// SPDX-License-Identifier: MIT
#pragma once

#include "planner/PlannerWindow.h"
#include "widgetkit/accessibility.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// The planner window as its suites open it: screen readers told what the program tells them,
// settings in a folder of the suite's own (never the user's), the Fusion style, an empty
// clipboard before each case, and controls found by their object names as the form gives them.
class PlannerFixture : public QObject
{
protected:
    // Before the first QSettings of the suite.
    void setUpSuite()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        widgetkit::installAccessibility();
    }
    void setUpCase()
    {
        QSettings(QStringLiteral("ledcalc"), QStringLiteral("planer")).clear();
        QApplication::clipboard()->clear();
    }
    void tearDownCase() { m_window.reset(); }

    void openWindow(std::optional<planner::PlannerWindow::Tab> tab)
    {
        m_window = std::make_unique<planner::PlannerWindow>(tab);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // A control of `parent` (the open window by default) by its object name.
    template <typename T = QWidget> T *w(const char *name, const QObject *parent = nullptr) const
    {
        T *widget = (parent ? parent : m_window.get())->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return widget;
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<planner::PlannerWindow> m_window;
};
