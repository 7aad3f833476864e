#include "Form.h"

#include <algorithm>
#include <stdexcept>

const TDesignControl& DesignOf(int Id)
{
    const auto Found = std::ranges::find(DesignTable, Id, &TDesignControl::Id);
    if (Found == std::end(DesignTable)) throw std::logic_error("no such control");
    return *Found;
}
