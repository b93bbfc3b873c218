/*
 * Checks the parser of number-tab-text lines, the lookups in the built-in table and the
 * printf-style formatter. Two tests read the tree under VTX73_SOURCE_DIR at run time and need it
 * on disk: one parses res/strings.txt, the other scans the sources for text numbers and looks each
 * one up.
 */
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

TEST(StringTable, ParsesNumbersTabsEscapesAndComments)
{
    std::vector<std::string> errors;
    // The \r that ends the line of number 10 is dropped, while the escaped \r of number 20 stays
    // in the text. An unknown escape such as \x keeps its backslash, and number 30 is found
    // although its text is empty.
    StringTable table = StringTable::Parse("# comment\n"
                                           "\n"
                                           "10\tuno\r\n"
                                           "20\tdos\\n\\rtres\\\\ \\t|\n"
                                           "30\t\n"
                                           "40\tcon \"comillas\" y \\x\n",
                                           &errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(table.Find(10), nullptr);
    EXPECT_EQ(*table.Find(10), "uno");
    EXPECT_EQ(*table.Find(20), "dos\n\rtres\\ \t|");
    EXPECT_EQ(*table.Find(30), "");
    EXPECT_EQ(*table.Find(40), "con \"comillas\" y \\x");
    EXPECT_EQ(table.Find(11), nullptr);
}

TEST(StringTable, ReportsMalformedAndRepeatedLines)
{
    std::vector<std::string> errors;
    StringTable table = StringTable::Parse("abc\tx\n12 no tab\n5\tprimero\n5\tsegundo\n", &errors);
    // One error each for the line without a number, the line without a tab and the second 5, whose
    // first text stands.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(*table.Find(5), "primero");
}

TEST(StringTable, MissingNumberGivesTheResourceErrorText)
{
    EXPECT_EQ(LoadText(999999), "Error: String 999999 not found in the resource file");
    // LoadText returns a text even for a missing number, so HasText is what tells the two cases
    // apart.
    EXPECT_FALSE(HasText(999999));
}

TEST(StringTable, BuiltInTableParsesCleanly)
{
    std::vector<std::string> errors;
    std::ifstream in(std::string(VTX73_SOURCE_DIR) + "/res/strings.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    StringTable table = StringTable::Parse(text.str(), &errors);
    for (const std::string& e : errors) {
        ADD_FAILURE() << "res/strings.txt " << e;
    }
    // An entry present in only one of the two tables shows as a difference in count; a text that
    // merely differs does not.
    EXPECT_EQ(table.Entries().size(), BuiltInStrings().Entries().size());
    EXPECT_EQ(LoadText(34100),
              "No existe el archivo de configuración del programa, o el archivo no es correcto. "
              "\n\rIntente instalar la aplicación nuevamente");
}

// Every text number the code asks for must be in the table. Code names a text either as a literal number in
// LoadText(...) or TextPrintf(...), or as a constant named kText... = number.
TEST(StringTable, EveryNumberTheCodeAsksForExists)
{
    // Only a literal first argument matches: LoadText(34100) yields 34100, LoadText(id) yields
    // nothing.
    const std::regex call(R"((?:LoadText|TextPrintf)\(\s*(\d+))");
    const std::regex constant(R"(\bkText\w*\s*=\s*(\d+))");
    // As a set, it reports a number once per file name, however often the file asks for it.
    std::set<std::pair<std::string, int>> missing;
    size_t asked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VTX73_SOURCE_DIR) + "/src")) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const std::regex* re : {&call, &constant}) {
            for (auto it = std::sregex_iterator(source.begin(), source.end(), *re);
                 it != std::sregex_iterator(); ++it) {
                int id = std::stoi((*it)[1]);
                ++asked;
                if (!HasText(id)) {
                    missing.insert({entry.path().filename().string(), id});
                }
            }
        }
    }
    for (const auto& [file, id] : missing) {
        ADD_FAILURE() << file << " asks for text " << id << ", which res/strings.txt lacks";
    }
    // Patterns that match nothing would otherwise let the test pass without checking a number.
    EXPECT_GT(asked, 0u);
}

TEST(TextFormat, FormatsLongAndShortTexts)
{
    EXPECT_EQ(StrPrintf("%d errores en '%s'", 2, "Puerta"), "2 errores en 'Puerta'");
    std::string longText(3000, 'x');
    // The result must not be cut at a buffer size: all 3001 characters come back.
    EXPECT_EQ(StrPrintf("%s!", longText.c_str()), longText + "!");
}
