/*
 * Supplies the answers of an interface that has neither a three-way question nor a folder dialog.
 */
#include "document/JobUi.h"

#include "support/TextFormat.h"

JobUi::SaveChoice JobUi::AskSaveChanges(const std::string& title)
{
    return AskYesNo(StrPrintf(kSaveChangesText, title.c_str())) ? SaveChoice::Save : SaveChoice::Discard;
}

bool JobUi::AskFolder(const std::string& /*title*/, std::string& /*folder*/)
{
    return false;
}
