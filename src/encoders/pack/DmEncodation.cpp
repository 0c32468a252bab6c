#include "encoders/pack/DmEncodation.h"

#include "encoders/pack/DmLookAhead.h"

namespace kalvora::encoders::pack::dm {
namespace {

bool isTriples(Scheme s)
{
    return s == Scheme::C40 || s == Scheme::Text || s == Scheme::X12;
}

int latchOf(Scheme s)
{
    switch (s) {
    case Scheme::C40: return kLatchC40;
    case Scheme::Text: return kLatchText;
    case Scheme::X12: return kLatchX12;
    case Scheme::Edifact: return kLatchEdifact;
    default: return kLatchBase256;
    }
}

void packTriples(const std::vector<int>& values, std::size_t count, std::vector<int>& out)
{
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const int v = 1600 * values[i] + 40 * values[i + 1] + values[i + 2] + 1;
        out.push_back(v / 256);
        out.push_back(v % 256);
    }
}

// Packs EDIFACT values, 6 bits each, into bytes; the last byte filled up with 0 bits.
void packEdifact(const std::vector<int>& values, std::vector<int>& out)
{
    int acc = 0, bits = 0;
    for (int v : values) {
        acc = (acc << 6) | v;
        bits += 6;
        while (bits >= 8) {
            out.push_back((acc >> (bits - 8)) & 0xFF);
            bits -= 8;
        }
    }
    if (bits > 0)
        out.push_back((acc << (8 - bits)) & 0xFF);
}

void randomise255(std::vector<int>& cw, std::size_t from)
{
    for (std::size_t i = from; i < cw.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const int v = cw[i] + (149 * position) % 255 + 1;
        cw[i] = v <= 255 ? v : v - 256;
    }
}

class Encoder {
public:
    Encoder(std::string_view data, DataMatrixEncoding encoding) : data_(data), encoding_(encoding) {}

    Body run(bool fnc1First)
    {
        if (fnc1First)
            body_.codewords.push_back(kFnc1);
        if (encoding_ == DataMatrixEncoding::dmeBinary && !data_.empty())
            switchTo(Scheme::Base256);
        while (pos_ < data_.size())
            step();
        if (body_.scheme == Scheme::Base256)
            closeBase256();
        return std::move(body_);
    }

private:
    int at(std::size_t i) const { return static_cast<unsigned char>(data_[i]); }

    Scheme wanted()
    {
        switch (encoding_) {
        case DataMatrixEncoding::dmeASCII: return Scheme::Ascii;
        case DataMatrixEncoding::dmeBinary: return Scheme::Base256;
        case DataMatrixEncoding::dmeC40: return Scheme::C40;
        case DataMatrixEncoding::dmeText: return Scheme::Text;
        case DataMatrixEncoding::dmeX12: return isNativeX12(at(pos_)) ? Scheme::X12 : Scheme::Ascii;
        case DataMatrixEncoding::dmeEDIFACT: return isNativeEdifact(at(pos_)) ? Scheme::Edifact : Scheme::Ascii;
        case DataMatrixEncoding::dmeAutomatic: break;
        }
        return automaticScheme();
    }

    Scheme automaticScheme()
    {
        const Scheme s = body_.scheme;
        if ((s == Scheme::X12 && !isNativeX12(at(pos_))) || (s == Scheme::Edifact && !isNativeEdifact(at(pos_))))
            return Scheme::Ascii;
        if (s == Scheme::Ascii && pos_ + 1 < data_.size() && isDigit(at(pos_)) && isDigit(at(pos_ + 1)))
            return Scheme::Ascii;
        if ((isTriples(s) || s == Scheme::Edifact) && !body_.pendingValues.empty())
            return s; // only at a triple or group boundary
        const Scheme next = lookAhead(data_, pos_, s);
        if (next == Scheme::X12 && !isNativeX12(at(pos_)))
            return s == Scheme::X12 ? Scheme::Ascii : s;
        if (next == Scheme::Edifact && !isNativeEdifact(at(pos_)))
            return s == Scheme::Edifact ? Scheme::Ascii : s;
        return next;
    }

    void step()
    {
        const Scheme target = wanted();
        if (target != body_.scheme)
            switchTo(target);
        switch (body_.scheme) {
        case Scheme::Ascii: writeAscii(); break;
        case Scheme::Base256: body_.codewords.push_back(at(pos_++)); break;
        case Scheme::Edifact: writeEdifact(); break;
        default: writeTriplesChar(); break;
        }
    }

    void writeAscii()
    {
        if (pos_ + 1 < data_.size() && isDigit(at(pos_)) && isDigit(at(pos_ + 1))) {
            body_.codewords.push_back(130 + (at(pos_) - '0') * 10 + (at(pos_ + 1) - '0'));
            pos_ += 2;
            return;
        }
        appendAsciiByte(at(pos_++), body_.codewords);
    }

    void writeTriplesChar()
    {
        const int c = at(pos_++);
        int added = 1;
        if (body_.scheme == Scheme::X12)
            body_.pendingValues.push_back(x12Value(c));
        else
            added = appendC40Values(c, body_.scheme == Scheme::Text, body_.pendingValues);
        body_.pendingSizes.push_back(added);
        body_.pendingChars.push_back(static_cast<unsigned char>(c));
        if (body_.pendingValues.size() % 3 == 0)
            flushPending();
    }

    void writeEdifact()
    {
        body_.pendingValues.push_back(edifactValue(at(pos_++)));
        if (body_.pendingValues.size() == 4) {
            body_.edifactGroups.push_back(body_.codewords.size());
            packEdifact(body_.pendingValues, body_.codewords);
            body_.pendingValues.clear();
        }
    }

    void flushPending()
    {
        packTriples(body_.pendingValues, body_.pendingValues.size(), body_.codewords);
        body_.pendingValues.clear();
        body_.pendingSizes.clear();
        body_.pendingChars.clear();
    }

    void switchTo(Scheme target)
    {
        leaveCurrent();
        body_.scheme = target;
        if (target == Scheme::Ascii)
            return;
        body_.codewords.push_back(latchOf(target));
        if (target == Scheme::Base256)
            base256Start_ = body_.codewords.size();
    }

    void leaveCurrent()
    {
        switch (body_.scheme) {
        case Scheme::Ascii: return;
        case Scheme::Base256: closeBase256(); return;
        case Scheme::Edifact:
            body_.pendingValues.push_back(kEdifactUnlatch);
            body_.edifactGroups.push_back(body_.codewords.size());
            packEdifact(body_.pendingValues, body_.codewords);
            body_.pendingValues.clear();
            return;
        default: leaveTriples(); return;
        }
    }

    // Leaves C40, Text or X12: characters of an incomplete triple go out in ASCII after the unlatch.
    void leaveTriples()
    {
        const std::vector<unsigned char> tail = body_.pendingChars;
        body_.pendingValues.clear();
        body_.pendingSizes.clear();
        body_.pendingChars.clear();
        body_.codewords.push_back(kUnlatch);
        for (unsigned char c : tail)
            appendAsciiByte(c, body_.codewords);
    }

    void closeBase256()
    {
        const std::size_t length = body_.codewords.size() - base256Start_;
        std::vector<int> header;
        if (length <= 249)
            header = {static_cast<int>(length)};
        else
            header = {static_cast<int>(length / 250 + 249), static_cast<int>(length % 250)};
        body_.codewords.insert(body_.codewords.begin() + static_cast<std::ptrdiff_t>(base256Start_), header.begin(),
                               header.end());
        randomise255(body_.codewords, base256Start_);
        body_.scheme = Scheme::Ascii;
    }

    std::string_view data_;
    DataMatrixEncoding encoding_;
    Body body_;
    std::size_t pos_ = 0;
    std::size_t base256Start_ = 0;
};

} // namespace

Body encodeBody(std::string_view data, DataMatrixEncoding encoding, bool fnc1First)
{
    return Encoder(data, encoding).run(fnc1First);
}

} // namespace kalvora::encoders::pack::dm
