# size 1280x720
# The educators' screen with equations being practised again, after a battle with mistakes.
load-scene 1
frames 2
set-pref-text PonoviGreske a
set-pref TrenutniNivo 12
set-pref-text Mnozenje a
set-pref MnozenjeOpcija 1
load-scene 2
answer wrong
answer right
answer wrong
answer right
answer wrong
answer wrong
answer right
load-scene 1
frames 2
send KontrolaSve PromeniStanje 2
wait 0.5
expect active GreskeDeo
screenshot docs/screenshots/educators-mistakes.png
