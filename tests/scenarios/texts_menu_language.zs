# The stored language reaches the first menu load; the settings' language button rebinds the
# menu at once, and the battle binds in the language the menu left.
set-pref-text jezik Francuski
set-pref PokrenuoIkada a
load-scene 1
wait 1
expect active GlavniMeni
expect text Tekst0 "Jouer"
expect inactive EngleskiTekst
# The decimal rows of the statistics keep their signs beside the translated word.
tap EducatorsDugme
wait 1
expect text Znak4 "+"
expect text Tekst41 "Décimaux"
expect text Znak9 "−"
expect text Kopija2_0 "Décimaux"
tap BackDugme
wait 1
tap SettingsDugme
wait 1
expect text Tekst18 "Réglages"
tap LanguageDugme
expect pref jezik "Spanski"
expect text Tekst18 "Ajustes"
expect text Tekst18iza "Ajustes"
set-pref TrenutniNivo 2
set-pref Sabiranje a
load-scene 2
wait 3
expect text NivoBroj "Nivel 2"
tap PauzaDugme
expect text Tekst6 "Pausa"
expect text Tekst22 "Jugar"
