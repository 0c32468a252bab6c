// Application identifier table of the GS1 conversion (GS1 General Specifications, section 3),
// in search order: the first matching entry wins, so "90" is found before "9X".
#include "encoders/gs1/Gs1AiTable.h"

#include <array>

namespace kalvora::encoders::gs1 {
namespace {

using K = AiDataKind;

// Each entry lists the identifier, a short title, a description, the data kind and two numbers.
// The numbers are equal for fixed-length data such as "00" (18, 18) and differ for variable data
// such as "10" (1, 20). The count 115 in the type must follow the list, and surplus initializers
// fail to compile. An entry ending in X stands for every identifier of the same length that
// differs from it only in the last character, so a new entry must go ahead of any wildcard that
// would otherwise claim it.
constexpr std::array<AiEntry, 115> kEntries{{
    {"00", "SSCC", "Serial Shipping Container Code", K::Numeric, 18, 18},
    {"01", "GTIN", "Global Trade Item Number", K::Numeric, 14, 14},
    {"02", "CONTENT", "GTIN of contained trade items", K::Numeric, 14, 14},
    {"10", "BATCH/LOT", "Batch or lot number", K::Alphanumeric, 1, 20},
    {"11", "PROD DATE", "Production date (YYMMDD)", K::Date, 6, 6},
    {"12", "DUE DATE", "Due date (YYMMDD)", K::Date, 6, 6},
    {"13", "PACK DATE", "Packaging date (YYMMDD)", K::Date, 6, 6},
    {"15", "BEST BEFORE", "Best before date (YYMMDD)", K::Date, 6, 6},
    {"17", "USE BY", "Expiration date (YYMMDD)", K::Date, 6, 6},
    {"20", "VARIANT", "Product variant", K::Numeric, 2, 2},
    {"21", "SERIAL", "Serial number", K::Alphanumeric, 1, 20},
    {"22", "CPV", "Consumer product variant", K::Alphanumeric, 1, 29},
    {"240", "ADDITIONAL ID", "Additional product identification", K::Alphanumeric, 1, 30},
    {"241", "CUST. PART NO.", "Customer part number", K::Alphanumeric, 1, 30},
    {"242", "MTO VARIANT", "Made-to-order variation number", K::Numeric, 1, 6},
    {"250", "SECONDARY SERIAL", "Secondary serial number", K::Alphanumeric, 1, 30},
    {"251", "REF. TO SOURCE", "Reference to source entity", K::Alphanumeric, 1, 30},
    {"253", "GDTI", "Global Document Type Identifier", K::Numeric, 13, 13},
    {"254", "GLN EXTENSION", "GLN extension component", K::Alphanumeric, 1, 20},
    {"30", "VAR. COUNT", "Variable count of items", K::Numeric, 1, 8},
    {"310X", "NET WEIGHT (kg)", "Net weight, kilograms", K::Decimal, 6, 6},
    {"311X", "LENGTH (m)", "Length, metres", K::Decimal, 1, 6},
    {"312X", "WIDTH (m)", "Width, metres", K::Decimal, 1, 6},
    {"313X", "HEIGHT (m)", "Height, metres", K::Decimal, 1, 6},
    {"314X", "AREA (m2)", "Area, square metres", K::Decimal, 1, 6},
    {"315X", "NET VOLUME (l)", "Net volume, litres", K::Decimal, 1, 6},
    {"316X", "NET VOLUME (m3)", "Net volume, cubic metres", K::Decimal, 1, 6},
    {"320X", "NET WEIGHT (lb)", "Net weight, pounds", K::Decimal, 1, 6},
    {"321X", "LENGTH (i)", "Length, inches", K::Decimal, 6, 6},
    {"322X", "LENGTH (f)", "Length, feet", K::Decimal, 6, 6},
    {"323X", "LENGTH (y)", "Length, yards", K::Decimal, 6, 6},
    {"324X", "WIDTH (i)", "Width, inches", K::Decimal, 6, 6},
    {"325X", "WIDTH (f)", "Width, feet", K::Decimal, 6, 6},
    {"326X", "WIDTH (y)", "Width, yards", K::Decimal, 6, 6},
    {"327X", "HEIGHT (i)", "Height, inches", K::Decimal, 6, 6},
    {"328X", "HEIGHT (f)", "Height, feet", K::Decimal, 6, 6},
    {"329X", "HEIGHT (y)", "Height, yards", K::Decimal, 6, 6},
    {"330X", "GROSS WEIGHT (kg)", "Logistic weight, kilograms", K::Decimal, 6, 6},
    {"331X", "LENGTH (m), log", "Logistic length, metres", K::Decimal, 6, 6},
    {"332X", "WIDTH (m), log", "Logistic width, metres", K::Decimal, 6, 6},
    {"333X", "HEIGHT (m), log", "Logistic height, metres", K::Decimal, 6, 6},
    {"334X", "AREA (m2), log", "Logistic area, square metres", K::Decimal, 6, 6},
    {"335X", "VOLUME (l), log", "Logistic volume, litres", K::Decimal, 6, 6},
    {"336X", "VOLUME (m3), log", "Logistic volume, cubic metres", K::Decimal, 6, 6},
    {"337X", "KG PER m2", "Kilograms per square metre", K::Decimal, 6, 6},
    {"340X", "GROSS WEIGHT (lb)", "Logistic weight, pounds", K::Decimal, 6, 6},
    {"341X", "LENGTH (i), log", "Logistic length, inches", K::Decimal, 6, 6},
    {"342X", "LENGTH (f), log", "Logistic length, feet", K::Decimal, 6, 6},
    {"343X", "LENGTH (y), log", "Logistic length, yards", K::Decimal, 6, 6},
    {"344X", "WIDTH (i), log", "Logistic width, inches", K::Decimal, 6, 6},
    {"345X", "WIDTH (f), log", "Logistic width, feet", K::Decimal, 6, 6},
    {"346X", "WIDTH (y), log", "Logistic width, yards", K::Decimal, 6, 6},
    {"347X", "HEIGHT (i), log", "Logistic height, inches", K::Decimal, 6, 6},
    {"348X", "HEIGHT (f), log", "Logistic height, feet", K::Decimal, 6, 6},
    {"349X", "HEIGHT (y), log", "Logistic height, yards", K::Decimal, 6, 6},
    {"350X", "AREA (i2)", "Area, square inches", K::Decimal, 6, 6},
    {"351X", "AREA (f2)", "Area, square feet", K::Decimal, 6, 6},
    {"352X", "AREA (y2)", "Area, square yards", K::Decimal, 6, 6},
    {"353X", "AREA (i2), log", "Logistic area, square inches", K::Decimal, 6, 6},
    {"354X", "AREA (f2), log", "Logistic area, square feet", K::Decimal, 6, 6},
    {"355X", "AREA (y2), log", "Logistic area, square yards", K::Decimal, 6, 6},
    {"356X", "NET WEIGHT (t)", "Net weight, troy ounces", K::Decimal, 6, 6},
    {"357X", "NET VOLUME (oz)", "Net volume, ounces", K::Decimal, 6, 6},
    {"360X", "NET VOLUME (q)", "Net volume, quarts", K::Decimal, 6, 6},
    {"361X", "NET VOLUME (g)", "Net volume, gallons", K::Decimal, 6, 6},
    {"362X", "VOLUME (q), log", "Logistic volume, quarts", K::Decimal, 6, 6},
    {"363X", "VOLUME (g), log", "Logistic volume, gallons", K::Decimal, 6, 6},
    {"364X", "VOLUME (i3)", "Net volume, cubic inches", K::Decimal, 6, 6},
    {"365X", "VOLUME (f3)", "Net volume, cubic feet", K::Decimal, 6, 6},
    {"366X", "VOLUME (y3)", "Net volume, cubic yards", K::Decimal, 6, 6},
    {"367X", "VOLUME (i3), log", "Logistic volume, cubic inches", K::Decimal, 6, 6},
    {"368X", "VOLUME (f3), log", "Logistic volume, cubic feet", K::Decimal, 6, 6},
    {"369X", "VOLUME (y3), log", "Logistic volume, cubic yards", K::Decimal, 6, 6},
    {"37", "COUNT", "Count of trade items", K::Numeric, 1, 8},
    {"390X", "AMOUNT", "Amount payable, local currency", K::Decimal, 1, 15},
    {"391X", "AMOUNT", "Amount payable with ISO currency code", K::Decimal, 3, 3},
    {"392X", "PRICE", "Amount payable for a variable measure item", K::Decimal, 1, 15},
    {"393X", "PRICE", "Amount payable for a variable measure item, ISO currency", K::Decimal, 3, 3},
    {"400", "ORDER NUMBER", "Customer's purchase order number", K::Alphanumeric, 1, 30},
    {"401", "GINC", "Global Identification Number for Consignment", K::Alphanumeric, 1, 30},
    {"402", "GSIN", "Global Shipment Identification Number", K::Numeric, 17, 17},
    {"403", "ROUTE", "Routing code", K::Alphanumeric, 1, 30},
    {"410", "SHIP TO LOC", "Ship to, deliver to GLN", K::Numeric, 13, 13},
    {"411", "BILL TO", "Bill to, invoice to GLN", K::Numeric, 13, 13},
    {"412", "PURCHASE FROM", "Purchased from GLN", K::Numeric, 13, 13},
    {"413", "SHIP FOR LOC", "Ship for, deliver for, forward to GLN", K::Numeric, 13, 13},
    {"414", "LOC No", "Identification of a physical location GLN", K::Numeric, 13, 13},
    {"415", "PAY TO", "GLN of the invoicing party", K::Numeric, 13, 13},
    {"420", "SHIP TO POST", "Ship to postal code, single postal authority", K::Alphanumeric, 1, 20},
    {"421", "SHIP TO POST", "Ship to postal code with ISO country code", K::Alphanumeric, 3, 3},
    {"422", "ORIGIN", "Country of origin of a trade item", K::Alphanumeric, 3, 3},
    {"423", "COUNTRY - INITIAL PROCESS.", "Country of initial processing", K::Alphanumeric, 3, 15},
    {"424", "COUNTRY - PROCESS.", "Country of processing", K::Alphanumeric, 3, 3},
    {"425", "COUNTRY - DISASSEMBLY", "Country of disassembly", K::Alphanumeric, 3, 3},
    {"426", "COUNTRY - FULL PROCESS", "Country covering the full process chain", K::Alphanumeric, 3, 3},
    {"7001", "NSN", "NATO Stock Number", K::Numeric, 13, 13},
    {"7002", "MEAT CUT", "UN/ECE meat carcasses and cuts classification", K::Alphanumeric, 1, 30},
    {"7003", "EXPIRY TIME", "Expiration date and time", K::Alphanumeric, 12, 12},
    {"703X", "PROCESSOR # s", "Approval number of processor with ISO country code", K::Alphanumeric, 3, 3},
    {"8001", "DIMENSIONS", "Roll products: width, length, core diameter, direction, splices", K::Numeric, 14, 14},
    {"8002", "CMT No", "Cellular mobile telephone identifier", K::Alphanumeric, 1, 20},
    {"8003", "GRAI", "Global Returnable Asset Identifier", K::Numeric, 14, 14},
    {"8004", "GIAI", "Global Individual Asset Identifier", K::Alphanumeric, 1, 30},
    {"8005", "PRICE PER UNIT", "Price per unit of measure", K::Numeric, 6, 6},
    {"8006", "ITIP", "Identification of the components of a trade item", K::Numeric, 18, 18},
    {"8007", "IBAN", "International Bank Account Number", K::Alphanumeric, 1, 30},
    {"8008", "PROD TIME", "Date and time of production", K::Alphanumeric, 8, 8},
    {"8018", "GSRN", "Global Service Relation Number", K::Numeric, 18, 18},
    {"8020", "REF No", "Payment slip reference number", K::Alphanumeric, 1, 25},
    {"8100", "-", "GS1-128 coupon extended code: number system and offer", K::Numeric, 6, 6},
    {"8101", "-", "GS1-128 coupon extended code: number system, offer and end of offer", K::Numeric, 10, 10},
    {"8102", "-", "GS1-128 coupon extended code: number system preceded by 0", K::Numeric, 2, 2},
    {"8110", "-", "Coupon code identification for use in North America", K::Alphanumeric, 1, 30},
    {"90", "INTERNAL", "Information mutually agreed between trading partners", K::Alphanumeric, 1, 30},
    {"9X", "INTERNAL", "Company internal information", K::Alphanumeric, 1, 30},
}};

} // namespace

// Hands out the whole table in search order. It views static storage, so the span stays valid for
// the life of the program.
std::span<const AiEntry> applicationIdentifiers()
{
    return kEntries;
}

// A linear search over the entries. The result points into the static table, or is null when
// nothing matches, which includes an empty identifier.
const AiEntry* findApplicationIdentifier(std::string_view identifier)
{
    // Example: "91" is not equal to "90", and "90" is no wildcard, so the scan goes on and reaches
    // "9X". Likewise "7031" reaches "703X" and "3103" reaches "310X".
    for (const AiEntry& entry : kEntries) {
        // The first entry whose text equals the query wins here, so the order of the table decides
        // between an exact entry and an earlier wildcard.
        if (entry.identifier == identifier)
            return &entry;
        // back() needs a non-empty identifier. Every entry has one, and new entries must keep it
        // so.
        const bool wildcard = entry.identifier.back() == 'X';
        // The lengths must agree, so "310X" matches "3103" but not "310" or "31030". The query's
        // last character is not checked, so "310A" matches as well. A query whose length differs
        // stops at the size test before either substr runs.
        if (wildcard && entry.identifier.size() == identifier.size()
            && entry.identifier.substr(0, entry.identifier.size() - 1) == identifier.substr(0, identifier.size() - 1))
            return &entry;
    }
    // Queries such as "3" or "99999" end here, because no entry shares both their length and their
    // prefix.
    return nullptr;
}

// Decides from the identifier text alone, without the table: "00", "01", "02" and three-character
// identifiers from "410" to "417".
bool endsInCheckDigit(std::string_view identifier)
{
    // The comparisons are lexicographic, so the size test is needed: "4101" sorts between "410"
    // and "417" and would pass without it. "41A" fails, since 'A' sorts after '7'.
    return identifier == "00" || identifier == "01" || identifier == "02"
           || (identifier.size() == 3 && identifier >= "410" && identifier <= "417");
}

} // namespace kalvora::encoders::gs1
