/*
 * Looks controls up by id in the form's table and tells which of them are headings of the list.
 * The searches are linear and keep no state.
 */
#include "Form.h"

#include "WideTr.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <stdexcept>

namespace quenteb {

const TDesignControl& DesignOf(int Id)
{
    const auto Found = std::ranges::find(DesignTable, Id, &TDesignControl::Id);
    // An unknown id is a programming error here, whereas KeyOfHeading answers -1.
    if (Found == std::end(DesignTable)) throw std::logic_error("no such control");
    return *Found;
}

std::wstring CaptionShown(const TDesignControl& Control)
{
    return Control.Translated ? WideTr(Control.Caption) : Utf16(Control.Caption);
}

int KeyOfHeading(int Id)
{
    const auto Found = std::ranges::find(KeyHeadings, Id);
    return Found == std::end(KeyHeadings) ? -1 : static_cast<int>(Found - std::begin(KeyHeadings));
}

bool IsListHeading(int Id) { return std::ranges::find(ListHeadings, Id) != std::end(ListHeadings); }

} // namespace quenteb
