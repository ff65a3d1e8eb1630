#pragma once
#include <string>
#include <vector>

namespace zb {

// How each interface language writes what is not a text of its files: the decimal separator,
// the order and separator of a date, and the locale codes that name it on a device.
class JezikZapis {
  public:
    enum class Poredak { DanMesecGodina, MesecDanGodina, GodinaMesecDan };
    struct Zapis {
        const char* ImeLok;
        const char* kod;  // ISO 639-1, as the device names it
        char decimalni;   // '.' or ','
        Poredak datum;
        const char* crta;  // between the parts of a date
    };

    // The row of an internal name; the English row for a name outside the table.
    static const Zapis& za(const std::string& imeLok);

    // A decimal number written with the point ("5.4", "-0.25") in the way of `imeLok`.
    static std::string decimalni(const std::string& tekst, const std::string& imeLok);

    // The order of the three date fields. English takes the device's region into account:
    // month first in the United States (and where no region is known), day first elsewhere.
    static Poredak datum(const std::string& imeLok, const std::vector<std::string>& lokali);

    // The internal name of the first device locale ("de_DE.UTF-8", "pt-BR", "nb") that is one
    // of the interface languages, or "" when none is ("C", "POSIX", "zh_CN", nothing).
    static std::string jezikUredjaja(const std::vector<std::string>& lokali);

    // The language and the region of a locale: "de_DE.UTF-8" gives "de" and "DE".
    static std::string kodJezika(const std::string& lokal);
    static std::string kodRegije(const std::string& lokal);
};

}  // namespace zb
