// Number patterns under English and Turkish number settings.
#include "script/NumberPattern.h"

#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

namespace {

struct Case {
    double value;
    const char* pattern;
    const char* english;
    const char* turkish;
    const char* source;
};

} // namespace

// A pattern may have up to three sections split by ';': positive, negative and zero. An empty
// negative section reuses the first one with a minus added. Rounding works on the decimal digits
// as written, so 2.675 gives 2.68 even though the stored double lies just below it. -0.001 rounds
// to 0.00 and loses its minus. 9.99 with "0.0E+00" rounds to 10.0, which becomes 1.0E+01. With
// "#-#-#", 12 fills places from the right, leaving -1-2. Values of 1E18 and more ignore the
// pattern.
TEST(NumberPattern, FormatsInBothLocales)
{
    const Case cases[] = {
        {1234.5, "#,##0.00", "1,234.50", "1.234,50", "edge case: 1234,5 prints as 1.234,50 in Turkish"},
        {1234343.354, "#,##0.00 TL", "1,234,343.35 TL", "1.234.343,35 TL", "format dialog sample"},
        {1234343.354, "$ #,##0.00", "$ 1,234,343.35", "$ 1.234.343,35", ""},
        {1234343.354, "#,##0 TL", "1,234,343 TL", "1.234.343 TL", ""},
        {0.5, "#.##", ".5", ",5", "# hides an insignificant whole digit"},
        {0.5, "0.00", "0.50", "0,50", "0 always shows"},
        {3, "0.##", "3", "3", "no decimal separator without decimals"},
        {3.14159, "0.###", "3.142", "3,142", "# decimals up to the places"},
        {7, "000", "007", "007", "leading zeros"},
        {1234567, "0", "1234567", "1234567", "digits beyond the places go to the first place"},
        {1234567, "#,#", "1,234,567", "1.234.567", ", anywhere switches thousands on"},
        {1234567, ",0", "1,234,567", "1.234.567", ""},
        {0.125, "0.00", "0.13", "0,13", "halves away from zero"},
        {2.675, "0.00", "2.68", "2,68", "the digits as written, not the binary approximation"},
        {-5, "0.0", "-5.0", "-5,0", "minus in front"},
        {-0.001, "0.00", "0.00", "0,00", "no minus when all digits are zero"},
        {-5, "0;(0)", "(5)", "(5)", "negative section without sign"},
        {0, "0;(0);'sıfır'", "sıfır", "sıfır", "zero section, quoted text"},
        {5, "0;;'-'", "5", "5", ""},
        {-5, "0;;'-'", "-5", "-5", "empty negative section falls back to the first"},
        {12, "\"No \"0", "No 12", "No 12", "double quotes"},
        {12, "#-#-#", "-1-2", "-1-2", "literals between digit places"},
        {123, "#-#-#", "1-2-3", "1-2-3", ""},
        {1234.5, "0.00E+00", "1.23E+03", "1,23E+03", "scientific"},
        {0.00012, "0.0E-0", "1.2E-4", "1,2E-4", "E- shows only a minus"},
        {12000, "0.0E-0", "1.2E4", "1,2E4", ""},
        {9.99, "0.0E+00", "1.0E+01", "1,0E+01", "rounding carries into the exponent"},
        {0, "0.00E+00", "0.00E+00", "0,00E+00", "zero"},
        {1234.5, "TL", "TL", "TL", "no digit places"},
        {5e20, "#,##0.00", "5E20", "5E20", "1E18 and more in general form"},
    };
    const LocaleFormats en(english()), tr(turkish());
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(formatNumber(c.value, pattern, en), QString::fromUtf8(c.english)) << c.pattern << " " << c.source;
        EXPECT_EQ(formatNumber(c.value, pattern, tr), QString::fromUtf8(c.turkish)) << c.pattern << " " << c.source;
    }
}
