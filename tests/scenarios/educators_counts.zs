# Three right and one wrong answer in addition option 2 in a real battle show 3 and 1 in
# category 2 and nothing else changes; a decimal subtraction answer counts in category 9.
load-scene 1
frames 2
set-pref SabiranjeOpcija 2
set-pref TrenutniNivo 1
load-scene 2
answer right
answer right
answer right
answer wrong
expect pref Tacni2 3
expect pref Netacni2 1
delete-pref Sabiranje
set-pref-text Oduzimanje a
set-pref OduzimanjeOpcija 4
load-scene 2
answer right
expect pref Tacni9 1
expect pref Netacni9 0
load-scene 1
wait 2
send KontrolaSve PromeniStanje 2
expect active EducatorsEkran
expect text TacniTekst2 "3"
expect text NetacniTekst2 "1"
expect text TacniTekst9 "1"
expect text NetacniTekst9 "0"
expect text TacniTekst0 "0"
expect text NetacniTekst0 "0"
expect text TacniTekst1 "0"
expect text NetacniTekst1 "0"
expect text TacniTekst3 "0"
expect text NetacniTekst3 "0"
expect text TacniTekst4 "0"
expect text NetacniTekst4 "0"
expect text TacniTekst5 "0"
expect text NetacniTekst5 "0"
expect text TacniTekst6 "0"
expect text NetacniTekst6 "0"
expect text TacniTekst7 "0"
expect text NetacniTekst7 "0"
expect text TacniTekst8 "0"
expect text NetacniTekst8 "0"
expect text TacniTekst10 "0"
expect text NetacniTekst10 "0"
expect text TacniTekst11 "0"
expect text NetacniTekst11 "0"
expect text TacniTekst12 "0"
expect text NetacniTekst12 "0"
expect text TacniTekst13 "0"
expect text NetacniTekst13 "0"
expect text TacniTekst14 "0"
expect text NetacniTekst14 "0"
expect text TacniTekst15 "0"
expect text NetacniTekst15 "0"
