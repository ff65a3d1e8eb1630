# With "Ask my mistakes again" on, an equation answered wrongly comes back 3 to 6 questions
# later in the same battle, opens the next day's battle, and once answered right on two
# different days it stops coming back. The educators' screen lists it meanwhile.
set-pref Tezina 2
set-pref TrenutniNivo 4
delete-pref Sabiranje
set-pref-text Mnozenje a
set-pref MnozenjeOpcija 2
load-scene 1
wait 1
tap PlayDugme
tap PrekidacGreske
expect pref PonoviGreske a
clock 2027-03-01
load-scene 2
wait 4
note Jednacina
answer wrong
answer-until Jednacina right 3 6
answer right
load-scene 1
wait 1
send KontrolaSve PromeniStanje 2
expect active GreskeDeo
expect text GreskeBroj "1"
expect text GreskeLista0 "25 x 23"
# The same day's next battle does not open with it; the next day's does.
load-scene 2
wait 4
answer-without Jednacina right 2
clock 2027-03-02
load-scene 2
answer-until Jednacina right 1 1
expect log "asked again: 25 x 23"
answer right
answer-without Jednacina right 6
clock 2027-03-03
load-scene 2
answer-without Jednacina right 6
load-scene 1
wait 1
send KontrolaSve PromeniStanje 2
expect text GreskeBroj "0"
