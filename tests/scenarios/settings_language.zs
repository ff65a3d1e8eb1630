# The language button steps through the table: Thai wraps to English, then on to Arabic and to
# Serbian, each storing its internal name and its voice set.
load-scene 1
frames 2
set-pref-text jezik Tajlandski
tap SettingsDugme
expect text ImeJezika "ภาษาไทย"
expect active ZastavaTajlandski
tap LanguageDugme
expect pref jezik Engleski
expect pref IDJezik 0
expect text ImeJezika "English"
expect active ZastavaEngleski
expect inactive ZastavaTajlandski
# Français, Español, Pусский, Deutsch, Português, then Arabic.
tap LanguageDugme
tap LanguageDugme
tap LanguageDugme
tap LanguageDugme
tap LanguageDugme
expect pref jezik Portugalski
expect pref IDJezik 5
tap LanguageDugme
expect pref jezik Arapski
expect pref IDJezik 9
expect active ZastavaArapski
# Nederlands, then Serbian, which speaks with the English voice.
tap LanguageDugme
tap LanguageDugme
expect pref jezik Srpski
expect pref IDJezik 0
expect text ImeJezika "Srpski"
expect text ImeJezika2 "Srpski"
