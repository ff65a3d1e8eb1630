# With "Ask my mistakes again" off (its default), a wrong answer keeps nothing and the
# questions after it are those of the same seed as ever.
set-pref Tezina 2
set-pref TrenutniNivo 4
delete-pref Sabiranje
set-pref-text Mnozenje a
set-pref MnozenjeOpcija 2
load-scene 1
wait 1
tap PlayDugme
tap PrekidacGreske
tap PrekidacGreske
expect pref PonoviGreske b
clock 2027-03-01
load-scene 2
wait 4
note Jednacina
expect text Jednacina "25 x 23"
answer wrong
answer-without Jednacina right 6
expect pref GreskeLista absent
load-scene 1
wait 1
send KontrolaSve PromeniStanje 2
expect inactive GreskeDeo
