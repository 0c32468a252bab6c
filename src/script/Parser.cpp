/*
 * Builds a syntax tree from the token list by recursive descent, with one method per precedence
 * level from expression down to primary. Each binary level goes through leftChain, which folds its
 * operators into left-grouping Binary nodes. Prefix operators recurse through unary, and names
 * become literals, builtin calls or run-time names. Two limits bound the work: the Nesting guard
 * counts live recursion against kMaxNesting, and adopt records each node's height and refuses any
 * node above kMaxHeight. Every error throws SyntaxError with the position of the token concerned.
 */
#include "script/Parser.h"

#include "script/BuiltinTable.h"
#include "script/Lexer.h"
#include "script/ScriptMessages.h"

#include <algorithm>
#include <vector>

namespace kalvora::script {

namespace {

using NodePtr = std::unique_ptr<Node>;

struct OperatorWord {
    const char16_t* text;
    BinaryOp op;
};

bool isWord(const Token& t, const char16_t* word)
{
    // Keywords match without regard to case, so and, And and AND all count.
    return t.kind == TokenKind::Name && t.text.compare(QStringView(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token& t, const char16_t* symbol)
{
    return t.kind == TokenKind::Operator && t.text == QStringView(symbol);
}

QString describe(const Token& t)
{
    // Text tokens are shown in single quotes so the message tells a text apart from a name.
    return t.kind == TokenKind::Text ? u'\'' + t.text + u'\'' : t.text;
}

RunName runNameOf(const QString& name, size_t argumentCount)
{
    // DATA. followed by a non-empty field is a data field, whatever the argument count.
    if (name.startsWith(u"DATA.") && name.size() > 5)
        return RunName::DataField;
    if (name == u"#ETIKETNO")
        return RunName::EtiketNo;
    // The counter names are run-time names only with exactly two arguments; with any other count
    // they stay plain names.
    if (argumentCount != 2)
        return RunName::None;
    if (name == u"SAYAC")
        return RunName::Sayac;
    if (name == u"SAYACGENEL" || name == u"SAYACAGENEL") // the builder spells it SAYACAGENEL
        return RunName::SayacGenel;
    if (name == u"SAYACDATA")
        return RunName::SayacData;
    return RunName::None;
}

QString argumentCounts(const Builtin& b)
{
    // A negative maxArgs means there is no upper limit.
    if (b.maxArgs < 0)
        return QStringLiteral("en az %1").arg(b.minArgs);
    if (b.minArgs == b.maxArgs)
        return QString::number(b.minArgs);
    return QStringLiteral("%1 ya da %2").arg(b.minArgs).arg(b.maxArgs);
}

class Parser {
public:
    explicit Parser(QStringView text) : tokens_(tokenize(text)) {}

    NodePtr run()
    {
        NodePtr root = expression();
        // Anything left after a full expression, such as a stray ')', is an error at that token.
        if (peek().kind != TokenKind::End)
            throw SyntaxError{peek().position, messages::expected(messages::endOfFormula(), describe(peek()))};
        return root;
    }

private:
    // One nesting level more while a guard lives; too many is a syntax error.
    struct Nesting {
        Nesting(Parser& p, int position) : parser(p)
        {
            // The count is raised on entry and lowered by the destructor, so it equals the number
            // of guarded calls currently on the stack.
            if (++parser.nesting_ > kMaxNesting)
                throw SyntaxError{position, messages::nestedTooDeep()};
        }
        ~Nesting() { --parser.nesting_; }
        Parser& parser;
    };

    const Token& peek() const { return tokens_[next_]; }
    // take never moves past the last token, so once the end is reached it keeps returning that
    // token and peek stays in range.
    const Token& take() { return tokens_[next_ < tokens_.size() - 1 ? next_++ : next_]; }

    [[noreturn]] void expectedHere(const QString& what) const
    {
        const Token& t = peek();
        throw SyntaxError{t.position, t.kind == TokenKind::End ? messages::expectedAtEnd(what)
                                                               : messages::expected(what, describe(t))};
    }

    void expect(TokenKind kind, const QString& what)
    {
        if (peek().kind != kind)
            expectedHere(what);
        take();
    }

    static NodePtr makeNode(NodeKind kind, std::uint8_t op, int position)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->op = op;
        node->position = position;
        return node;
    }

    static NodePtr adopt(NodePtr parent, std::vector<NodePtr> children)
    {
        // A node's height is one more than its tallest child's, and a node with no children gets
        // 1; e.g. children of heights 3 and 5 give 6.
        int height = 0;
        for (const NodePtr& child : children)
            height = std::max(height, child->height);
        parent->height = height + 1;
        // This catches long flat chains such as 1+1+...+1. leftChain builds these in a loop, so
        // they never raise the Nesting count.
        if (parent->height > kMaxHeight)
            throw SyntaxError{parent->position, messages::nestedTooDeep()};
        parent->children = std::move(children);
        return parent;
    }

    NodePtr binary(BinaryOp op, int position, NodePtr left, NodePtr right)
    {
        std::vector<NodePtr> operands;
        operands.push_back(std::move(left));
        operands.push_back(std::move(right));
        return adopt(makeNode(NodeKind::Binary, std::uint8_t(op), position), std::move(operands));
    }

    // Parses one level of left-grouping binary operators.
    template <typename Operand, typename Match> NodePtr leftChain(Operand operand, Match match)
    {
        // operand points to the member function for the next tighter level. match returns the
        // operator for a token, or nothing to end the chain.
        NodePtr left = (this->*operand)();
        // Each pass folds the tree built so far into the left side, e.g. a - b - c becomes (a - b)
        // - c.
        while (const auto op = match(peek())) {
            const int position = take().position;
            left = binary(*op, position, std::move(left), (this->*operand)());
        }
        return left;
    }

    NodePtr expression()
    {
        // Recursion back to this level goes through expression, unary or arguments, and each of
        // these holds a guard.
        Nesting guard(*this, peek().position);
        return leftChain(&Parser::conjunction,
                         [](const Token& t) { return isWord(t, u"OR") ? std::optional(BinaryOp::Or) : std::nullopt; });
    }

    NodePtr conjunction()
    {
        return leftChain(&Parser::comparison, [](const Token& t) {
            return isWord(t, u"AND") ? std::optional(BinaryOp::And) : std::nullopt;
        });
    }

    NodePtr comparison()
    {
        return leftChain(&Parser::additive, [](const Token& t) -> std::optional<BinaryOp> {
            // <> and != both mean not equal. Comparisons also chain from the left, so a < b < c
            // compares the Boolean result of a < b with c.
            static const std::pair<const char16_t*, BinaryOp> ops[] = {
                {u"=", BinaryOp::Equal},        {u"<>", BinaryOp::NotEqual},  {u"!=", BinaryOp::NotEqual},
                {u"<", BinaryOp::Less},         {u"<=", BinaryOp::LessEqual}, {u">", BinaryOp::Greater},
                {u">=", BinaryOp::GreaterEqual}};
            for (const auto& [symbol, op] : ops) {
                if (isSymbol(t, symbol))
                    return op;
            }
            return std::nullopt;
        });
    }

    NodePtr additive()
    {
        return leftChain(&Parser::multiplicative, [](const Token& t) -> std::optional<BinaryOp> {
            // & shares the level of + and -, so 1 + 2 & 3 joins the sum 3 with 3.
            if (isSymbol(t, u"+"))
                return BinaryOp::Add;
            if (isSymbol(t, u"-"))
                return BinaryOp::Subtract;
            if (isSymbol(t, u"&"))
                return BinaryOp::Join;
            return std::nullopt;
        });
    }

    NodePtr multiplicative()
    {
        return leftChain(&Parser::power, [](const Token& t) -> std::optional<BinaryOp> {
            if (isSymbol(t, u"*"))
                return BinaryOp::Multiply;
            if (isSymbol(t, u"/"))
                return BinaryOp::Divide;
            if (isWord(t, u"DIV"))
                return BinaryOp::WholeDivide;
            if (isWord(t, u"MOD"))
                return BinaryOp::Modulo;
            return std::nullopt;
        });
    }

    // ^ also groups from the left here, so 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64.
    NodePtr power()
    {
        return leftChain(&Parser::unary, [](const Token& t) {
            return isSymbol(t, u"^") ? std::optional(BinaryOp::Power) : std::nullopt;
        });
    }

    NodePtr unary()
    {
        const Token& t = peek();
        std::optional<UnaryOp> op;
        // Prefix operators bind tighter than ^, so -2 ^ 2 is (-2) ^ 2 = 4.
        if (isSymbol(t, u"-"))
            op = UnaryOp::Negate;
        else if (isSymbol(t, u"+"))
            op = UnaryOp::Plus;
        else if (isWord(t, u"NOT") || isSymbol(t, u"!"))
            op = UnaryOp::Not;
        if (!op)
            return primary();
        // The guard counts each stacked prefix operator, so a long run such as - - - ... 1 hits
        // kMaxNesting.
        Nesting guard(*this, t.position);
        const int position = take().position;
        std::vector<NodePtr> operand;
        operand.push_back(unary());
        return adopt(makeNode(NodeKind::Unary, std::uint8_t(*op), position), std::move(operand));
    }

    NodePtr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        // take returns the token that t refers to, so the value and t's position describe the same
        // token.
        case TokenKind::Number: return literal(take().number, t.position);
        case TokenKind::Text: return literal(take().text, t.position);
        case TokenKind::LeftParen: {
            take();
            // Parentheses make no node of their own; only the inner tree is returned.
            NodePtr inner = expression();
            expect(TokenKind::RightParen, QStringLiteral("')'"));
            return inner;
        }
        case TokenKind::Name: return name();
        // Any other token kind, including the end, reports that a value was expected.
        default: expectedHere(messages::aValue());
        }
    }

    NodePtr literal(Value value, int position)
    {
        NodePtr node = makeNode(NodeKind::Literal, 0, position);
        node->literal = std::move(value);
        return node;
    }

    NodePtr name()
    {
        const Token& t = peek();
        // TRUE, FALSE and NULL are literal keywords in any case, never names or calls.
        if (isWord(t, u"TRUE") || isWord(t, u"FALSE") || isWord(t, u"NULL")) {
            const Token& word = take();
            if (isWord(word, u"NULL"))
                return literal(std::monostate{}, word.position);
            return literal(Value(std::in_place_type<bool>, isWord(word, u"TRUE")), word.position);
        }
        // AND or OR where an operand is due is an error rather than a name, e.g. in "1 + AND".
        if (isWord(t, u"AND") || isWord(t, u"OR"))
            expectedHere(messages::aValue());
        const Token nameToken = take();
        std::vector<NodePtr> args;
        // Any name may be followed by an argument list, whether it is a builtin or not.
        if (peek().kind == TokenKind::LeftParen)
            args = arguments();
        // A builtin match wins over the run-time names; findBuiltin gives the builtin's table
        // index.
        if (const auto builtin = findBuiltin(nameToken.text))
            return call(nameToken, *builtin, std::move(args));
        const RunName run = runNameOf(nameToken.text, args.size());
        NodePtr node = makeNode(NodeKind::Name, std::uint8_t(run), nameToken.position);
        // literal keeps the full name, and field keeps the part after "DATA.", e.g. "DATA.X" gives
        // "X".
        node->literal = nameToken.text;
        if (run == RunName::DataField)
            node->field = nameToken.text.mid(5);
        return adopt(std::move(node), std::move(args));
    }

    std::vector<NodePtr> arguments()
    {
        // The guard sits on the argument list so that nested calls count toward kMaxNesting.
        Nesting guard(*this, peek().position);
        take();
        std::vector<NodePtr> args;
        // An empty pair of parentheses gives no arguments. A trailing comma, as in f(1,), fails
        // inside expression because ')' is not a value.
        if (peek().kind == TokenKind::RightParen) {
            take();
            return args;
        }
        for (;;) {
            args.push_back(expression());
            if (peek().kind == TokenKind::RightParen) {
                take();
                return args;
            }
            expect(TokenKind::Comma, QStringLiteral("',' ya da ')'"));
        }
    }

    NodePtr call(const Token& nameToken, std::uint8_t index, std::vector<NodePtr> args)
    {
        const Builtin& b = builtinAt(index);
        const int count = int(args.size());
        // The count is checked at parse time, so a wrong count is reported at the name's position.
        if (count < b.minArgs || (b.maxArgs >= 0 && count > b.maxArgs))
            throw SyntaxError{nameToken.position,
                              messages::wrongArgumentCount(QLatin1String(b.name), argumentCounts(b))};
        // Builtins without a function become Choice nodes; either way the op byte holds the table
        // index.
        const NodeKind kind = b.function ? NodeKind::Builtin : NodeKind::Choice;
        return adopt(makeNode(kind, index, nameToken.position), std::move(args));
    }

    std::vector<Token> tokens_;
    size_t next_ = 0;
    int nesting_ = 0;
};

} // namespace

std::unique_ptr<Node> parseExpression(QStringView expression)
{
    return Parser(expression).run();
}

} // namespace kalvora::script
