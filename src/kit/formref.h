#pragma once
// Typed access to one form's controls. A window names its controls once in an
// enum class (`enum class DashboardControl : int { Title = 240, ... }`) and
// reaches them through a FormRef over that enum, so no raw (form, number)
// pair and no cast appears in the window's code:
//
//     constexpr kit::FormRef<DashboardControl> kDashboard{"FORM23"};
//     kDashboard.setText(DashboardControl::Title, "Sim Calendar");
//     kit::test::click(kDashboard, DashboardControl::Refresh);   // a test (formref_driver.h)
//
// The wrappers cover the calls every window makes (controls.h); any other
// kit call that takes (form, control, ...) goes through `call`:
//
//     kDashboard.call(kit::lvSetColumns, DashboardControl::Leaders, columns);
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/controls.h"
#include "kit/events.h"

namespace kit {

template <class Control>
class FormRef {
    static_assert(std::is_enum_v<Control>, "a FormRef is made over a window's control enum");

public:
    constexpr explicit FormRef(const char* form) : form_(form) {}

    // The form's name, the runtime key of the window.
    std::string name() const { return form_; }
    const char* formName() const { return form_; }
    // The control's number in the kit (for the few kit calls that want it).
    static constexpr int id(Control c) { return static_cast<int>(c); }

    // Any kit call shaped (form, control, rest...).
    template <class Fn, class... Args>
    decltype(auto) call(Fn&& fn, Control c, Args&&... args) const
    {
        return std::forward<Fn>(fn)(name(), id(c), std::forward<Args>(args)...);
    }

    bool create(Control c, ControlKind kind, const std::string& text, double column, double row, double width,
                double height, int layer = 0, const std::string& properties = "") const
    {
        return controlCreate(name(), id(c), kind, text, column, row, width, height, layer, properties);
    }
    void destroy(Control c) const { controlDestroy(name(), id(c)); }
    bool exists(Control c) const { return controlExists(name(), id(c)); }
    Place placeOf(Control c) const { return controlPlaceOf(name(), id(c)); }
    void place(Control c, double column, double row, double width, double height) const
    {
        controlPlace(name(), id(c), column, row, width, height);
    }

    void setText(Control c, const std::string& text) const { kit::setText(name(), id(c), text); }
    std::string text(Control c) const { return controlText(name(), id(c)); }
    void enable(Control c, bool on = true) const { kit::enable(name(), id(c), on); }
    bool enabled(Control c) const { return isEnabled(name(), id(c)); }
    void show(Control c, bool on = true) const { kit::show(name(), id(c), on); }
    bool visible(Control c) const { return isVisible(name(), id(c)); }
    void setColors(Control c, int foreground, int background) const
    {
        kit::setColors(name(), id(c), foreground, background);
    }
    void setFont(Control c, int font) const { kit::setFont(name(), id(c), font); }
    void setTooltip(Control c, const std::string& tip) const { kit::setTooltip(name(), id(c), tip); }

    void addItem(Control c, const std::string& item) const { kit::addItem(name(), id(c), item); }
    void addItems(Control c, const std::vector<std::string>& items) const { kit::addItems(name(), id(c), items); }
    void clearItems(Control c) const { kit::clearItems(name(), id(c)); }
    void setItems(Control c, const std::vector<std::string>& items) const { kit::setItems(name(), id(c), items); }
    int itemCount(Control c) const { return kit::itemCount(name(), id(c)); }
    std::string itemText(Control c, int index) const { return kit::itemText(name(), id(c), index); }
    std::vector<std::string> items(Control c) const { return kit::items(name(), id(c)); }
    void select(Control c, int index) const { selectItem(name(), id(c), index); }
    int selected(Control c) const { return selectedIndex(name(), id(c)); }

    void setChecked(Control c, bool on) const { kit::setChecked(name(), id(c), on); }
    bool checked(Control c) const { return isChecked(name(), id(c)); }
    void setProgressRange(Control c, int minimum, int maximum) const
    {
        kit::setProgressRange(name(), id(c), minimum, maximum);
    }
    void setProgress(Control c, int value) const { kit::setProgress(name(), id(c), value); }

    void displayLayer(int layer) const { kit::displayLayer(name(), layer); }
    bool layerVisible(int layer) const { return kit::layerVisible(name(), layer); }
    // A layer made when it is first needed (controls.h: layerMadeWhenShown).
    void layerMadeWhenShown(int layer, std::function<void()> build) const
    {
        kit::layerMadeWhenShown(name(), layer, std::move(build));
    }
    bool layerMade(int layer) const { return kit::layerMade(name(), layer); }

    // Queues an event for the control (kit::post): how a window asks another
    // for a step, or itself for one after the current event.
    void post(Control c, int event, int value) const { kit::post(name(), id(c), event, value); }

private:
    const char* form_;
};

} // namespace kit
