#pragma once
#include <QObject>

#include <vector>

class MouseRouting;

// Ends the open mouse presses when a popup opens (a menu of the menu bar, a
// context menu). A popup shown while the button is held takes the mouse, and
// the widget that had the press hears neither its release nor a lost grab.
// Popups are the windows Qt counts as such: windowType() is exactly
// Qt::Popup, so tool tips are not among them.
class PopupWatch : public QObject {
public:
    // A press answered true, watched until it ends.
    static void watch(MouseRouting& press);
    // A press that ended or whose widget goes.
    static void forget(MouseRouting& press);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PopupWatch();
    void endOpenPresses();

    std::vector<MouseRouting*> open_;
};
