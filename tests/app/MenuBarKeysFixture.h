#pragma once
// The main window with its menu bar, active, with nothing on the clipboard.
// Keys and clicks go to the window as the platform delivers them, so that the
// bar and an open menu take them as they take the user's, and the events they
// cause run before the next one, as between two actions of a user.
#include "ActiveWindow.h"
#include "ClickIndicator.h"
#include "MenuAction.h"
#include "Window1Fixture.h"
#include "Window2.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

// What a user does between the controls and the menus.
enum class Step {
    Alt, AltF, AltE, Left, Right, Escape, PressEscape, Tab, Backtab,
    ClickFile, ClickEdit, MoveOntoEdit, MoveOntoAbout, ClickTheBarBesideTheTitles,
    ClickTheSliderThumb, ClickBlack, ClickTheField, ClickBesideTheControls,
    OtherWindowAndBack,
};

class MenuBarKeysFixture : public Window1Fixture {
protected:
    void SetUp() override
    {
        Window1Fixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(open());
    }

    void TearDown() override
    {
        window = nullptr;
        Window1Fixture::TearDown();
    }

    // A main window as at start, in place of the one open.
    void reopen()
    {
        window = nullptr;
        Window1Fixture::TearDown();
        Window1Fixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(open());
    }

    QMainWindow& host() const { return window->host(); }
    QMenuBar& bar() const { return *host().findChild<QMenuBar*>(); }
    QMenu& menu(const char* name) const { return windowMenu(*window, name); }
    QLineEdit& field() const { return static_cast<QLineEdit&>(window->TextField1()->widget()); }
    QSlider& speedSlider() const { return static_cast<QSlider&>(window->SpeedSlider()->widget()); }
    QWidget& black() const { return window->RadioButton1()->widget(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(host().windowHandle(), k, modifiers);
    }

    void type(std::string_view text) const
    {
        for (char c : text)
            QTest::keyClick(host().windowHandle(), c);
    }

    // Where the bar shows a menu's title, in the window's coordinates.
    QPoint onTitle(const char* name) const
    {
        return bar().mapTo(&host(), bar().actionGeometry(menu(name).menuAction()).center());
    }

    // Where the bar shows a command of its own, such as "About ...".
    QPoint onCommand(const char* name) const
    {
        return bar().mapTo(&host(), bar().actionGeometry(&menuAction(*window, name)).center());
    }

    void click(QPoint at) const { QTest::mouseClick(host().windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }
    void clickOn(const QWidget& widget, QPoint at) const { click(widget.mapTo(&host(), at)); }

    void take(Step step) const
    {
        switch (step) {
        case Step::Alt: key(Qt::Key_Alt); break;
        case Step::AltF: key(Qt::Key_F, Qt::AltModifier); break;
        case Step::AltE: key(Qt::Key_E, Qt::AltModifier); break;
        case Step::Left: key(Qt::Key_Left); break;
        case Step::Right: key(Qt::Key_Right); break;
        case Step::Escape: key(Qt::Key_Escape); break;
        // Not let go yet, as when the next key comes first.
        case Step::PressEscape: QTest::keyPress(host().windowHandle(), Qt::Key_Escape); break;
        case Step::Tab: key(Qt::Key_Tab); break;
        case Step::Backtab: key(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Step::ClickFile: click(onTitle("FileMenu")); break;
        case Step::ClickEdit: click(onTitle("EditMenu")); break;
        case Step::MoveOntoEdit: QTest::mouseMove(host().windowHandle(), onTitle("EditMenu")); break;
        case Step::MoveOntoAbout: QTest::mouseMove(host().windowHandle(), onCommand("aboutItem")); break;
        case Step::ClickTheBarBesideTheTitles: click(bar().mapTo(&host(), QPoint(bar().width() - 10, bar().height() / 2))); break;
        case Step::ClickTheSliderThumb: clickOn(speedSlider(), sliderThumb()); break;
        case Step::ClickBlack: clickOn(black(), indicatorCentre(black())); break;
        // At the end of its text, where the caret goes.
        case Step::ClickTheField: clickOn(field(), QPoint(field().width() - 4, field().height() / 2)); break;
        // The ground between the canvas and the group boxes, where no control is.
        case Step::ClickBesideTheControls: clickOn(window->content(), QPoint(686, 300)); break;
        case Step::OtherWindowAndBack: visitTheOtherWindow(); break;
        }
    }

    void take(std::initializer_list<Step> steps) const
    {
        for (Step step : steps)
            take(step);
    }

    Ref<Window1> window;

private:
    void open()
    {
        window = openMainWindowWithMenuBar();
        ASSERT_TRUE(showActive(*window));
        QGuiApplication::clipboard()->clear();
    }

    // The speed slider's thumb: a click there takes the keyboard and leaves
    // the speed as it is, where one on the groove moves it a page.
    QPoint sliderThumb() const
    {
        const QSlider& slider = speedSlider();
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    }

    // The About window takes the keyboard, then the main window again.
    void visitTheOtherWindow() const
    {
        ASSERT_TRUE(showActive(*Window2::instance()));
        ASSERT_TRUE(showActive(*window));
    }
};
