# In English the battle shows its ready-made labels, whose texts come from the English file;
# the labels a language file would fill stay hidden.
set-pref Tezina 2
set-pref TrenutniNivo 2
set-pref Sabiranje a
load-scene 2
wait 3
expect text NivoBroj "Level 2"
expect inactive Tekst22
tap PauzaDugme
expect active PauzaEkran
expect text Naslov "Paused"
expect inactive Tekst6
expect inactive Tekst6iza
tap RestartDugme
expect active RestartDialog
expect text Naslov "Start over?"
expect text Pitanje "The level starts from the beginning."
