# After the age gate the loader runs for 5.45 s; only then does its button lead into the menu,
# where a fresh installation gets its first values.
clock 2026-06-15
frames 1
type MonthField 1
type DayField 2
type YearField 1990
tap AgeConfirmDugme
expect pref ChildBool nije
expect active LoaderEkran
expect active Pilici
expect inactive ContinueDugme
# A tap where the button will be does nothing while it is hidden.
wait 2
drag 960 750 960 750 0.02
frames 2
expect scene 0
wait 3.3
expect inactive ContinueDugme
wait 0.2
expect active ContinueDugme
expect inactive Pilici
# Going down on the button and sliding off loads nothing.
drag 960 750 960 100 0.2
frames 2
expect scene 0
expect pref PokrenuoIkada absent
tap ContinueDugme
frames 1
expect scene 1
expect active GlavniMeni
expect inactive SveIkonice
expect active Pozadina
expect active PozadinskaPrvaScena
expect pref PokrenuoIkada a
expect pref pokretanje 1
expect pref Tezina 2
expect pref OtkljucanoDo1 1
expect pref OtkljucanoDo2 1
expect pref OtkljucanoDo3 1
expect pref Sabiranje a
expect pref Oduzimanje absent
expect pref Muzika a
expect pref Zvuci a
expect pref Igrac 1
expect pref Tacni0 0
expect pref Netacni15 0
expect pref ZvezdiceT1N1 0
expect pref ZvezdiceT3N50 0
expect pref ZvezdiceT1N51 absent
expect pref Sesija 1
