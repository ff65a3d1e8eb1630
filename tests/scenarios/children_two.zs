# Two children on one device: after the loader the game asks who is playing; the stars and
# counts one child wins are not the other's; the educators' counts and their reset are the
# child's own; the picture in the main menu's corner asks again.
clock 2026-06-15
frames 1
type MonthField 1
type DayField 2
type YearField 1990
tap AgeConfirmDugme
child add Ana 4
child add Ivo 9
wait 6
tap ContinueDugme
frames 2
expect scene 1
expect active KoIgraEkran
expect inactive GlavniMeni
# The child who played last (so far the first one) comes first, marked.
expect text Ime "Player 1"
expect active Oznaka
child pick Ana
expect active GlavniMeni
expect child Ana
expect active KoIgraDugme
expect pref PokrenuoIkada a
expect pref Tezina 2
expect pref OtkljucanoDo2 1
# Ana wins level 1 without a miss.
set-pref TrenutniNivo 1
load-scene 2
frames 2
answer right
play right until active LevelClearedEkran within 60
wait 2
expect pref ZvezdiceT2N1 3
expect pref OtkljucanoDo2 2
expect pref Tacni0 5
set-pref Netacni3 4
tap ClearedMenuDugme
wait 3
expect scene 1
expect active GlavniMeni
expect child Ana
# Music off is the device's, for everyone.
set-pref-text Muzika b
tap KoIgraDugme
expect active KoIgraEkran
expect text Ime "Ana"
child pick Ivo
expect child Ivo
expect pref ZvezdiceT2N1 0
expect pref OtkljucanoDo2 1
expect pref Tacni0 0
expect pref Muzika b
tap EducatorsDugme
expect text Ime "Ivo"
expect text TacniTekst0 "0"
set-pref Netacni3 2
back
tap EducatorsDugme
expect text NetacniTekst3 "2"
tap ResetDugme
tap YesResetDugme
expect text NetacniTekst3 "0"
back
tap KoIgraDugme
child pick Ana
expect child Ana
expect pref Tacni0 5
expect pref Netacni3 4
tap EducatorsDugme
expect text Ime "Ana"
expect text TacniTekst0 "5"
expect text NetacniTekst3 "4"
back
# The child playing cannot be removed; another one can, and leaves the picker.
child remove Ivo
tap KoIgraDugme
expect active KoIgraEkran
expect text Ime "Ana"
expect inactive SledecaDugme
