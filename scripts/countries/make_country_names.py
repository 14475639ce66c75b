#!/usr/bin/env python3
"""Writes the score table's country names in every shipped language.

A row carries its country as the English name the score server's lookup gave it (or, for the player,
the English name of the device's region). This script writes:
- content/countries.json: every such English name, mapped to its two-letter code;
- the "country.<code>" texts of content/texts/*.json, one per code, in each file's language.

Sources: the ISO 3166 table and its translations from the iso-codes package, and the names of the
GeoIP country list (the server's lookup), printed by a small program built against libGeoIP. Where
the table's name is an official long form ("Korea, Republic of"), the common short name a player
knows is used instead (SHORT below).

    python3 scripts/countries/make_country_names.py
"""

import gettext
import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ISO_TABLE = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALES = "/usr/share/locale"
LANGUAGES = {"en": None, "fr": "fr", "es": "es", "vi": "vi"}

GEOIP_NAMES_C = r"""
#include <GeoIP.h>
#include <stdio.h>
int main(void) {
    for (unsigned i = 1; i < GeoIP_num_countries(); ++i) {
        const char *code = GeoIP_code_by_id(i), *name = GeoIP_name_by_id(i);
        if (code && name && code[0] != '-') printf("%s\t%s\n", code, name);
    }
    return 0;
}
"""

# Codes of the GeoIP list that name no country; their texts are SHORT's.
NOT_COUNTRIES = ["AP", "EU", "A1", "A2", "O1"]

# The names a player knows, where the table's (or its translation's) is a long official form, is
# missing or is an older spelling. Code: (English, French, Spanish, Vietnamese); None keeps the table's.
SHORT = {
    "AP": ("Asia/Pacific", "Asie-Pacifique", "Asia-Pacífico", "Châu Á - Thái Bình Dương"),
    "EU": ("Europe", "Europe", "Europa", "Châu Âu"),
    "A1": ("Anonymous proxy", "Proxy anonyme", "Proxy anónimo", "Proxy ẩn danh"),
    "A2": ("Satellite provider", "Fournisseur par satellite", "Proveedor por satélite", "Nhà cung cấp vệ tinh"),
    "O1": ("Other", "Autre", "Otro", "Khác"),
    "AR": (None, None, None, "Argentina"),
    "AX": (None, "Îles Åland", "Islas Åland", "Quần đảo Åland"),
    "BO": (None, None, "Bolivia", None),
    "BQ": ("Caribbean Netherlands", "Pays-Bas caribéens", "Caribe Neerlandés", "Ca-ri-bê thuộc Hà Lan"),
    "BR": (None, None, None, "Brasil"),
    "CA": (None, None, None, "Canada"),
    "CC": ("Cocos Islands", "Îles Cocos", "Islas Cocos", "Quần đảo Cocos"),
    "CD": ("DR Congo", "RD Congo", "República Democrática del Congo", "CHDC Congo"),
    "CO": (None, None, None, "Colombia"),
    "CV": (None, None, None, "Cabo Verde"),
    "CX": (None, "Île Christmas", None, "Đảo Christmas"),
    "CZ": (None, None, None, "Séc"),
    "FK": ("Falkland Islands", "Îles Malouines", "Islas Malvinas", "Quần đảo Falkland"),
    "FM": ("Micronesia", "Micronésie", "Micronesia", "Micronesia"),
    "GB": (None, None, None, "Anh"),
    "HK": (None, None, None, "Hồng Kông"),
    "ID": (None, None, None, "Indonesia"),
    "IN": (None, None, None, "Ấn Độ"),
    "IR": (None, "Iran", "Irán", "Iran"),
    "JP": (None, None, None, "Nhật Bản"),
    "KH": (None, None, None, "Campuchia"),
    "KM": (None, None, "Comoras", None),
    "KP": (None, None, "Corea del Norte", "Triều Tiên"),
    "KR": (None, None, "Corea del Sur", "Hàn Quốc"),
    "LA": (None, "Laos", "Laos", "Lào"),
    "MK": (None, None, None, "Bắc Macedonia"),
    "MX": (None, None, None, "Mexico"),
    "MY": (None, None, None, "Malaysia"),
    "NG": (None, None, None, "Nigeria"),
    "NL": (None, None, None, "Hà Lan"),
    "PH": (None, None, None, "Philippines"),
    "PS": ("Palestine", "Palestine", "Palestina", "Palestine"),
    "RE": (None, "La Réunion", None, "Réunion"),
    "RU": ("Russia", "Russie", "Rusia", "Nga"),
    "SB": (None, "Îles Salomon", None, None),
    "SE": (None, None, None, "Thụy Điển"),
    "SG": (None, None, None, "Singapore"),
    "SH": ("Saint Helena", "Sainte-Hélène", "Santa Elena", "Saint Helena"),
    "SY": (None, "Syrie", "Siria", "Syria"),
    "SZ": (None, None, None, "Eswatini"),
    "TR": (None, None, None, "Thổ Nhĩ Kỳ"),
    "TW": (None, "Taïwan", "Taiwán", "Đài Loan"),
    "TZ": (None, None, "Tanzania", "Tanzania"),
    "UA": (None, None, None, "Ukraina"),
    "VA": ("Vatican City", "Vatican", "Ciudad del Vaticano", "Vatican"),
    "VE": (None, None, "Venezuela", None),
    "VG": ("British Virgin Islands", "Îles Vierges britanniques", "Islas Vírgenes Británicas",
           "Quần đảo Virgin thuộc Anh"),
    "VI": ("U.S. Virgin Islands", "Îles Vierges des États-Unis", "Islas Vírgenes de los Estados Unidos",
           "Quần đảo Virgin thuộc Mỹ"),
}


def geoip_names():
    with tempfile.TemporaryDirectory() as folder:
        source, program = os.path.join(folder, "names.c"), os.path.join(folder, "names")
        with open(source, "w") as out:
            out.write(GEOIP_NAMES_C)
        subprocess.run(["cc", source, "-o", program, "-lGeoIP"], check=True)
        lines = subprocess.run([program], check=True, capture_output=True, text=True).stdout.splitlines()
    return [tuple(line.split("\t", 1)) for line in lines]


def shown_name(entry, language, translation):
    """The table's common name if it has one, else its name, in `language`."""
    code = entry["alpha_2"]
    short = SHORT.get(code, (None,) * 4)[list(LANGUAGES).index(language)]
    if short:
        return short
    english = entry.get("common_name", entry["name"])
    if translation is None:
        return english
    common = translation.gettext(english)
    return common if common != english or "common_name" not in entry else translation.gettext(entry["name"])


def main():
    with open(ISO_TABLE, encoding="utf-8") as table:
        iso = {entry["alpha_2"]: entry for entry in json.load(table)["3166-1"]}
    geoip = geoip_names()
    for code in NOT_COUNTRIES:
        iso.setdefault(code, {"alpha_2": code, "name": SHORT[code][0]})

    codes = {}  # every English name a row may carry -> code
    for entry in iso.values():
        for name in (entry["name"], entry.get("common_name"), entry.get("official_name")):
            if name:
                codes[name] = entry["alpha_2"].lower()
    for code, name in geoip:
        if code in iso:
            codes[name] = code.lower()
    with open(os.path.join(ROOT, "content", "countries.json"), "w", encoding="utf-8") as out:
        json.dump({"why": "The score table's countries: each English name a row may carry (the score server's "
                          "lookup or the device's region), mapped to the code of its \"country.<code>\" text. "
                          "Written by scripts/countries/make_country_names.py.",
                   "codes": dict(sorted(codes.items()))}, out, indent=2, ensure_ascii=False)
        out.write("\n")

    for language, locale in LANGUAGES.items():
        translation = gettext.translation("iso_3166-1", LOCALES, [locale]) if locale else None
        path = os.path.join(ROOT, "content", "texts", language + ".json")
        with open(path, encoding="utf-8") as source:
            document = json.load(source)
        texts = {k: v for k, v in document["texts"].items() if not k.startswith("country.")}
        names = {"country." + code.lower(): shown_name(iso[code], language, translation)
                 for code in sorted(iso)}
        # The countries follow the score table's own texts.
        keys = list(texts)
        at = max(i for i, key in enumerate(keys) if key.startswith("leaderboard.")) + 1
        merged = {k: texts[k] for k in keys[:at]}
        merged.update(names)
        merged.update({k: texts[k] for k in keys[at:]})
        document["texts"] = merged
        with open(path, "w", encoding="utf-8") as out:
            json.dump(document, out, indent=2, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()
