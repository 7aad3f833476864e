/*
 * Holds Qt's option names, written without dashes, in two tables: those followed by a value, as in
 * "-style fusion", and those that stand alone, as "-reverse".
 */
#include "QtOptions.h"

namespace quenteb {

namespace {

constexpr std::string_view QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "style",              "stylesheet",    "display", "geometry",      "title",       "icon",
    "name",     "visual",
};
constexpr std::string_view QtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

} // namespace

const TToolkitOptions QtOptions{QtOptionsWithValue, QtSwitches};

} // namespace quenteb
