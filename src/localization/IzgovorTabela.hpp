#pragma once

namespace zb {

// The words a question is read aloud with, per interface language: the operators, the two
// sides of an equation with an unknown term, and the questions over answers that are sums.
// Numbers stay digits: the voice says them in its own language. "{}" stands for what the
// sentence is about.
struct ReciRacuna {
    const char* ImeLok;
    const char* plus;
    const char* minus;
    const char* puta;
    const char* podeljeno;
    const char* jednako;     // "what plus 3 makes 8"
    const char* nepoznato;   // the unknown term
    const char* pitanje;     // the sentence of an equation with an unknown term
    const char* koji;        // which answer makes this number
    const char* isto;        // which answer makes as much as this sum
    // The word between the whole and the fraction where the voice would not say the sign
    // itself, or nullptr when it reads the language's decimal sign well.
    const char* zarez = nullptr;
    bool cifre = false;  // after that word the digits are said one by one
};

class IzgovorTabela {
public:
    static constexpr int kBroj = 26;
    static constexpr ReciRacuna kReci[kBroj] = {
        {"Engleski", "plus", "minus", "times", "divided by", "makes", "what", "{}?",
         "Which one makes {}?", "Which one makes the same as {}?"},
        {"Francuski", "plus", "moins", "fois", "divisé par", "égale", "combien", "{} ?",
         "Lequel fait {} ?", "Lequel fait autant que {} ?"},
        {"Spanski", "más", "menos", "por", "entre", "es", "cuánto", "¿{}?",
         "¿Cuál da {}?", "¿Cuál da lo mismo que {}?"},
        {"Ruski", "плюс", "минус", "умножить на", "разделить на", "равно", "сколько", "{}?",
         "Что равно {}?", "Что даёт столько же, сколько {}?"},
        {"Nemacki", "plus", "minus", "mal", "geteilt durch", "ergibt", "wie viel", "{}?",
         "Was ergibt {}?", "Was ergibt genauso viel wie {}?"},
        {"Portugalski", "mais", "menos", "vezes", "dividido por", "dá", "quanto", "{}?",
         "Qual dá {}?", "Qual dá o mesmo que {}?"},
        {"Arapski", "زائد", "ناقص", "ضرب", "تقسيم", "يساوي", "كم", "{}؟",
         "أيّها يساوي {}؟", "أيّها يساوي ناتج {}؟"},
        {"Holandski", "plus", "min", "keer", "gedeeld door", "is", "hoeveel", "{}?",
         "Welke is {}?", "Welke is evenveel als {}?"},
        {"Srpski", "plus", "minus", "puta", "podeljeno sa", "je", "koliko", "{}?",
         "Koji račun daje {}?", "Koji račun daje isto kao {}?"},
        {"Hrvatski", "plus", "minus", "puta", "podijeljeno s", "je", "koliko", "{}?",
         "Koji račun daje {}?", "Koji račun daje isto kao {}?"},
        {"Malezijski", "tambah", "tolak", "darab", "bahagi", "sama dengan", "berapa", "{}?",
         "Yang mana sama dengan {}?", "Yang mana sama nilainya dengan {}?"},
        {"Turski", "artı", "eksi", "çarpı", "bölü", "eşittir", "kaç", "{}?",
         "Hangisi {} eder?", "Hangisi {} kadar eder?"},
        {"Italijanski", "più", "meno", "per", "diviso", "fa", "quanto", "{}?",
         "Quale fa {}?", "Quale fa quanto {}?"},
        {"Indonezanski", "tambah", "kurang", "kali", "bagi", "sama dengan", "berapa", "{}?",
         "Mana yang hasilnya {}?", "Mana yang hasilnya sama dengan {}?"},
        {"Vijetnamski", "cộng", "trừ", "nhân", "chia", "bằng", "bao nhiêu", "{}?",
         "Phép tính nào bằng {}?", "Phép tính nào có kết quả bằng {}?"},
        {"Grcki", "συν", "πλην", "επί", "διά", "κάνει", "πόσο", "{};",
         "Ποιο κάνει {};", "Ποιο κάνει όσο {};"},
        {"Danski", "plus", "minus", "gange", "divideret med", "er", "hvor meget", "{}?",
         "Hvilken giver {}?", "Hvilken giver det samme som {}?"},
        {"Bugarski", "плюс", "минус", "по", "делено на", "прави", "колко", "{}?",
         "Кое прави {}?", "Кое прави колкото {}?"},
        {"Ceski", "plus", "mínus", "krát", "děleno", "je", "kolik", "{}?",
         "Který příklad dává {}?", "Který příklad dává stejně jako {}?"},
        {"Finski", "plus", "miinus", "kertaa", "jaettuna", "on", "mikä", "{}?",
         "Mikä on {}?", "Mikä on yhtä paljon kuin {}?"},
        {"Korejski", "더하기", "빼기", "곱하기", "나누기", "하면", "몇", "{}일까요?",
         "어느 것이 {}일까요?", "어느 것이 {} 하고 같을까요?", "점", true},
        {"Norveski", "pluss", "minus", "ganger", "delt på", "er", "hvor mye", "{}?",
         "Hvilken blir {}?", "Hvilken blir like mye som {}?"},
        {"Rumunski", "plus", "minus", "ori", "împărțit la", "fac", "cât", "{}?",
         "Care face {}?", "Care face cât {}?"},
        {"Svedski", "plus", "minus", "gånger", "delat med", "blir", "hur mycket", "{}?",
         "Vilken blir {}?", "Vilken blir lika mycket som {}?", "komma"},
        {"Poljski", "plus", "minus", "razy", "podzielić przez", "to", "ile", "{}?",
         "Co daje {}?", "Co daje tyle samo, co {}?"},
        {"Tajlandski", "บวก", "ลบ", "คูณ", "หาร", "เท่ากับ", "เท่าไร", "{}",
         "ข้อไหนได้ {}", "ข้อไหนได้เท่ากับ {}", "จุด", true},
    };
};

}  // namespace zb
