/*
 * Chooses Japanese for a Japanese Windows display language of any region, otherwise English.
 */
#include "SystemLanguage.h"

#include <windows.h>

TLanguage SystemLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? TLanguage::Japanese : TLanguage::English;
}
