#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "equations/EquationResult.hpp"
#include "support/TestWorld.hpp"

namespace zb::test {

// Coin draws: the first outcome is a value below 50.
inline constexpr int F = 49;
inline constexpr int S = 50;

// Stands in for the answer panel on "GeneratorJednacine" and keeps what the generators send.
class ResultCatcher : public Behaviour {
public:
    ResultCatcher() {
        on(equations::PrimiRezultat, [this](const Value& v) {
            last = v.asStrings();
            ++count;
        });
    }
    std::vector<std::string> last;
    int count = 0;
};

// One generator on its own object with a catcher on "GeneratorJednacine".
template <class G>
struct GeneratorHarness {
    static constexpr int kSentinel = -777;

    TestWorld t;
    ResultCatcher& catcher = t.world.create("GeneratorJednacine").add<ResultCatcher>();
    G& generator = t.world.create("Generator").add<G>();

    // Queues exactly these draws plus a sentinel, which must still be queued afterwards.
    void queue(const std::vector<int>& draws) {
        t.random.clearQueue();
        for (int d : draws) t.random.queue(d);
        t.random.queue(kSentinel);
    }
    bool usedExactlyTheQueuedDraws() const { return t.random.queuedCount() == 1; }
};

// Exact rational arithmetic for checking equation texts.
struct Rational {
    long long num = 0;
    long long den = 1;

    static Rational of(long long n, long long d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        long long g = std::gcd(n < 0 ? -n : n, d);
        if (g == 0) g = 1;
        return {n / g, d / g};
    }
    friend Rational operator+(Rational a, Rational b) {
        return of(a.num * b.den + b.num * a.den, a.den * b.den);
    }
    friend Rational operator-(Rational a, Rational b) {
        return of(a.num * b.den - b.num * a.den, a.den * b.den);
    }
    friend Rational operator*(Rational a, Rational b) { return of(a.num * b.num, a.den * b.den); }
    friend Rational operator/(Rational a, Rational b) { return of(a.num * b.den, a.den * b.num); }
    friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
};

inline void PrintTo(const Rational& r, std::ostream* os) {
    *os << r.num << "/" << r.den;
}

// A number as the game writes it: "-12", "0.35". Nothing else (no "+", no exponent, no "-0").
inline std::optional<Rational> parseNumber(const std::string& s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    long long n = 0, den = 1;
    size_t digits = 0, decimals = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        ++digits;
        if (point) {
            den *= 10;
            ++decimals;
        }
    }
    if (digits == 0 || (point && decimals == 0)) return std::nullopt;
    if (negative && n == 0) return std::nullopt;
    return Rational::of(negative ? -n : n, den);
}

// Evaluates "a + b - c", "a x b", "a ÷ b" (blank-separated), times and division first.
inline std::optional<Rational> evaluate(const std::string& text) {
    std::vector<std::string> tokens;
    size_t from = 0;
    while (from <= text.size()) {
        size_t blank = text.find(' ', from);
        tokens.push_back(
            text.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos) break;
        from = blank + 1;
    }
    if (tokens.size() % 2 == 0) return std::nullopt;
    std::vector<Rational> terms;
    std::vector<char> signs{'+'};
    auto first = parseNumber(tokens[0]);
    if (!first) return std::nullopt;
    Rational term = *first;
    for (size_t i = 1; i + 1 < tokens.size(); i += 2) {
        auto next = parseNumber(tokens[i + 1]);
        if (!next) return std::nullopt;
        const std::string& op = tokens[i];
        if (op == "x")
            term = term * *next;
        else if (op == "÷") {
            if (next->num == 0) return std::nullopt;
            term = term / *next;
        } else if (op == "+" || op == "-") {
            terms.push_back(term);
            signs.push_back(op[0]);
            term = *next;
        } else {
            return std::nullopt;
        }
    }
    terms.push_back(term);
    Rational sum;
    for (size_t i = 0; i < terms.size(); ++i)
        sum = signs[i] == '+' ? sum + terms[i] : sum - terms[i];
    return sum;
}

// Whether an equation with one "?" holds when the answer stands in for it. Addition and
// subtraction write "=" without a blank before the result, the others with one.
inline std::optional<bool> holdsWith(const std::string& equation, const std::string& answer) {
    size_t mark = equation.find('?');
    size_t eq = equation.find('=');
    if (mark == std::string::npos || eq == std::string::npos || eq < mark) return std::nullopt;
    std::string filled = equation.substr(0, mark) + answer + equation.substr(mark + 1);
    eq = filled.find('=');
    std::string left = filled.substr(0, eq);
    std::string right = filled.substr(eq + 1);
    while (!left.empty() && left.back() == ' ') left.pop_back();
    while (!right.empty() && right.front() == ' ') right.erase(0, 1);
    auto l = evaluate(left);
    auto r = parseNumber(right);
    if (!l || !r) return std::nullopt;
    return *l == *r;
}

// The shape of a result, read from its texts alone.
enum class Kind { Plain, Missing, ThreeTerm, Inverse, Comparison, Mixed, Unknown };

inline Kind kindOf(const std::vector<std::string>& r) {
    if (r.size() != 4) return Kind::Unknown;
    const std::string& eq = r[3];
    bool answerIsNumber = parseNumber(r[0]).has_value();
    bool equationIsNumber = parseNumber(eq).has_value();
    if (eq.find('?') != std::string::npos) {
        size_t plus = 0;
        for (size_t at = eq.find(" + "); at != std::string::npos; at = eq.find(" + ", at + 1))
            ++plus;
        return plus == 2 ? Kind::ThreeTerm : Kind::Missing;
    }
    if (equationIsNumber && !answerIsNumber) return Kind::Inverse;
    if (!equationIsNumber && !answerIsNumber) return Kind::Comparison;
    if (eq.find(" + ") != std::string::npos && eq.find(" - ") != std::string::npos)
        return Kind::Mixed;
    return answerIsNumber ? Kind::Plain : Kind::Unknown;
}

// The operation of a result by its sign (for mixed questions: addition).
inline char operationOf(const std::vector<std::string>& r) {
    for (const auto& s : r) {
        if (s.find(" + ") != std::string::npos) return '+';
        if (s.find(" x ") != std::string::npos) return 'x';
        if (s.find(" ÷ ") != std::string::npos) return '/';
        if (s.find(" - ") != std::string::npos) return '-';
    }
    return '?';
}

}  // namespace zb::test
