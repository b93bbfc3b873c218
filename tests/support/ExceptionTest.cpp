/*
 * Pins the texts built from system error numbers and the exceptions that carry them. TV_BaseExc
 * formats its message, takes its code from errno and appends the system text; TV_StringExc and
 * TV_StringFormatExc use code 0 and append nothing. The tests set errno directly before the call
 * under test, since other library calls in between could change it.
 */
#include "support/SystemError.h"
#include "support/TV_BaseExc.h"
#include "support/TV_StringExc.h"
#include "support/TV_StringFormatExc.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST(SystemError, TextWithAndWithoutADescription)
{
    EXPECT_EQ(SystemErrorText(ENOENT), "Error: 2 - No such file or directory");
    EXPECT_EQ(SystemErrorText(EACCES), std::string("Error: 13 - ") + std::strerror(EACCES));
    EXPECT_EQ(SystemErrorText(98765), "Error: 98765");
    EXPECT_EQ(SystemErrorText(-3), "Error: -3");
}

TEST(SystemError, WhitespaceOfTheDescriptionBecomesBlanks)
{
    // Each whitespace character turns into one blank, with no merging or trimming: "\r\n" leaves
    // two blanks, also at the end.
    EXPECT_EQ(SystemErrorTextFrom(5, "Acceso\r\ndenegado.\r\n"), "Error: 5 - Acceso  denegado.  ");
    EXPECT_EQ(SystemErrorTextFrom(7, "a\tb\vc\fd"), "Error: 7 - a b c d");
    EXPECT_EQ(SystemErrorTextFrom(7, ""), "Error: 7");
    std::string longText = SystemErrorTextFrom(1, std::string(3000, 'd'));
    // The limit covers the whole text. "Error: 1 - " takes 11 characters, so 2036 of the 3000
    // letters remain.
    EXPECT_EQ(longText.size(), 2047u);
}

TEST(SystemError, LastErrorTextDescribesErrnoAndKeepsIt)
{
    errno = ENOENT;
    EXPECT_EQ(LastErrorText(), "No such file or directory");
    EXPECT_EQ(errno, ENOENT);
    errno = 98765;
    // A number without a description gives an empty text here, without the "Error:" prefix that
    // SystemErrorText would write.
    EXPECT_EQ(LastErrorText(), "");
    EXPECT_EQ(errno, 98765);
    errno = EIO;
    // Building a text for another error must leave errno alone, or a caller would lose the error
    // it is about to report.
    SystemErrorText(ENOENT);
    EXPECT_EQ(errno, EIO);
}

TEST(Exceptions, BaseTextIsTheFormattedTextFollowedByTheSystemText)
{
    errno = ENOENT;
    TV_BaseExc e("CComBase::Open - %s - ", "CreateFile");
    EXPECT_EQ(e.Code(), ENOENT);
    EXPECT_EQ(e.Text(), "CComBase::Open - CreateFile - Error: 2 - No such file or directory");
    EXPECT_STREQ(e.what(), e.Text().c_str());
}

TEST(Exceptions, TextWithLastErrorTextGetsTheDescriptionTwice)
{
    errno = EACCES;
    // LastErrorText runs while the arguments are prepared, before the constructor reads errno. The
    // code is still EACCES because that function keeps errno.
    TV_BaseExc e("CreateEvent - Error:%d - %s", errno, LastErrorText().c_str());
    std::string description = std::strerror(EACCES);
    EXPECT_EQ(e.Code(), EACCES);
    // The system text is joined without a separator, so a message that should read well has to end
    // in one itself, as " - " does in the test above.
    EXPECT_EQ(e.Text(), "CreateEvent - Error:13 - " + description + "Error: 13 - " + description);
}

TEST(Exceptions, FormattedPartIsCutAt2047Characters)
{
    std::string text(3000, 'x');
    errno = 98765;
    TV_BaseExc base("%s", text.c_str());
    // The cut applies to the formatted part alone. The system text is added afterwards in full,
    // giving 2047 + 12 characters.
    EXPECT_EQ(base.Text(), std::string(2047, 'x') + "Error: 98765");
    TV_StringFormatExc formatted("%s", text.c_str());
    EXPECT_EQ(formatted.Text(), std::string(2047, 'x'));
}

TEST(Exceptions, StringAndFormatExceptionsHaveCodeZeroAndNoSystemText)
{
    errno = ENOENT;
    // This class does not format: the percent signs stay as they are, which makes it the one for
    // texts that are not format strings.
    TV_StringExc plain("100% literal, no %d format");
    EXPECT_EQ(plain.Code(), 0);
    EXPECT_EQ(plain.Text(), "100% literal, no %d format");

    errno = ENOENT;
    TV_StringFormatExc formatted("TV_MsgBuf::TV_MsgBuf - Size %u - No hay memoria", 40u);
    EXPECT_EQ(formatted.Code(), 0);
    EXPECT_EQ(formatted.Text(), "TV_MsgBuf::TV_MsgBuf - Size 40 - No hay memoria");
}

TEST(Exceptions, CaughtByReferenceToTheBaseAndAsStdException)
{
    try {
        // The derived exception is caught by reference to the base, so handlers written for
        // TV_BaseExc also see these and read the same text.
        throw TV_StringFormatExc("CComBase::Open - %s", "fallo");
    } catch (const TV_BaseExc& e) {
        EXPECT_EQ(e.Text(), "CComBase::Open - fallo");
    }
    try {
        throw TV_StringExc("sin memoria");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "sin memoria");
    }
}

TEST(Exceptions, CopyKeepsCodeAndText)
{
    errno = EIO;
    TV_BaseExc original("ReadFile - ");
    TV_BaseExc copy = original;
    EXPECT_EQ(copy.Code(), EIO);
    EXPECT_EQ(copy.Text(), original.Text());
    EXPECT_STREQ(copy.what(), original.Text().c_str());
}

} // namespace
