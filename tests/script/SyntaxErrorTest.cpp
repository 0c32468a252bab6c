// Malformed expressions give a Turkish message with the position and what was expected.
#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

// Positions count characters from 1. An error at the end of input points one past the last
// character: "1 +" has three characters and reports 4. An unclosed text reports the position of
// its opening quote. The arity cases here each report 1, where their call begins.
TEST(SyntaxErrors, SayWhereAndWhat)
{
    const struct {
        const char* expression;
        int position;
        const char* message;
    } cases[] = {
        {"1 +", 4, "Formül hatası (4. karakter): bir değer bekleniyordu, formül bitti."},
        {"(1 + 2", 7, "Formül hatası (7. karakter): ')' bekleniyordu, formül bitti."},
        {"1 2", 3, "Formül hatası (3. karakter): işleç ya da formülün sonu bekleniyordu, '2' bulundu."},
        {"KOPYALA('a', 1", 15, "Formül hatası (15. karakter): ',' ya da ')' bekleniyordu, formül bitti."},
        {"KOPYALA('a' 1)", 13, "Formül hatası (13. karakter): ',' ya da ')' bekleniyordu, '1' bulundu."},
        {"'abc", 1, "Formül hatası (1. karakter): metin kapanmamış (' eksik)."},
        {"1 ; 2", 3, "Formül hatası (3. karakter): tanınmayan karakter ';'."},
        {"* 2", 1, "Formül hatası (1. karakter): bir değer bekleniyordu, '*' bulundu."},
        {"1 + AND", 5, "Formül hatası (5. karakter): bir değer bekleniyordu, 'AND' bulundu."},
        {"KOPYALA('a')", 1, "Formül hatası (1. karakter): KOPYALA işlevi 3 değer alır."},
        {"TOPLA()", 1, "Formül hatası (1. karakter): TOPLA işlevi en az 1 değer alır."},
        {"SAAT(1, 2)", 1, "Formül hatası (1. karakter): SAAT işlevi 0 ya da 1 değer alır."},
        {"1E999", 1, "Formül hatası (1. karakter): sayı çok büyük."},
        {"'a' & \"b\"", 7, "Formül hatası (7. karakter): tanınmayan karakter '\"'."},
    };
    const ScriptContext context = contextFor(english());
    for (const auto& c : cases) {
        const ScriptResult r = EvaluateScript(context, QString::fromUtf8(c.expression));
        // ASSERT stops at the first expression that unexpectedly succeeds, since r.error would
        // then hold no error for the next two lines to read.
        ASSERT_FALSE(r.ok()) << c.expression;
        EXPECT_EQ(r.error->position, c.position) << c.expression;
        EXPECT_EQ(r.error->message, QString::fromUtf8(c.message)) << c.expression;
    }
}

TEST(SyntaxErrors, LexicalDetails)
{
    const ScriptContext context = contextFor(english());
    // A doubled apostrophe inside quotes is one apostrophe. 1e-400 underflows to 0, while 1E999
    // above is an error. An integer literal too big for 64 bits becomes a real and prints as 1E20.
    // Constant names match in any case.
    EXPECT_EQ(run(QStringLiteral("'it''s'"), context), "it's") << "'' is an apostrophe";
    EXPECT_EQ(run(QStringLiteral("1.5e2"), context), "150") << "exponent in a number";
    EXPECT_EQ(run(QStringLiteral("1e-400"), context), "0") << "too small is zero";
    EXPECT_EQ(run(QStringLiteral("99999999999999999999"), context), "1E20") << "past 64 bits: real";
    EXPECT_EQ(run(QStringLiteral(" \t1\r\n+\n2 "), context), "3") << "blanks and line breaks";
    EXPECT_EQ(run(QStringLiteral("true & FALSE & Null"), context), "TrueFalse") << "constants without case";
}

// Depth is limited somewhere between 50 and 150 parentheses. A flat chain of 5000 additions and a
// run of 5000 unary minuses also hit the limit, so long operator chains count toward depth too. A
// chain of 300 additions still passes: 1 + 300 × 1 = 301.
TEST(SyntaxErrors, NestingIsBounded)
{
    const ScriptContext context = contextFor(english());
    const QString tooDeep = QString(150, u'(') + u'1' + QString(150, u')');
    EXPECT_TRUE(run(tooDeep, context).contains(QStringLiteral("formül çok derin iç içe.")));
    const QString fine = QString(50, u'(') + u'1' + QString(50, u')');
    EXPECT_EQ(run(fine, context), "1");
    QString longChain = QStringLiteral("1");
    for (int i = 0; i < 5000; ++i)
        longChain += QStringLiteral("+1");
    EXPECT_TRUE(run(longChain, context).contains(QStringLiteral("formül çok derin iç içe.")));
    EXPECT_TRUE(run(QString(5000, u'-') + u'1', context).contains(QStringLiteral("formül çok derin iç içe.")));
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 300; ++i)
        chain += QStringLiteral("+1");
    EXPECT_EQ(run(chain, context), "301") << "a long but allowed chain";
}
