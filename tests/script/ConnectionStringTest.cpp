/*
 * Checks that ConnectionString::parse finds keys regardless of case and surrounding spaces, and
 * removes the quotes around a value that contains semicolons. It also checks that toString()
 * writes such a value so that parsing it again gives the same value.
 */
#include "script/ConnectionString.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::script {
namespace {

TEST(ConnectionString, PartsByKeyWithoutCase)
{
    const auto cs = ConnectionString::parse(
        u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\p\\;Extended Properties=\"text;HDR=Yes;FMT=Delimited(;)\";"
        u" persist security info = False");
    EXPECT_EQ(cs.value(u"PROVIDER"), QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(cs.value(u"data source"), QStringLiteral("C:\\p\\"));
    EXPECT_EQ(cs.value(u"Extended Properties"), QStringLiteral("text;HDR=Yes;FMT=Delimited(;)"));
    EXPECT_EQ(cs.value(u"Persist Security Info"), QStringLiteral("False"));
    EXPECT_FALSE(cs.has(u"Password"));
    EXPECT_EQ(ConnectionString::parse(cs.toString()).value(u"Extended Properties"), cs.value(u"Extended Properties"));
}

} // namespace
} // namespace kalvora::script
