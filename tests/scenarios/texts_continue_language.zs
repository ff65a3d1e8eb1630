# The continue offer's title comes from position 28 of the language file when it is first shown.
set-pref-text jezik Spanski
set-pref PokrenuoIkada a
load-scene 1
wait 1
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 2
wait 40
expect active LevelFailedEkran
send EnemiesKontroler ProverioSve ImaReklame
expect active ContinueEkran
expect text ContinueTekst0 "¿Seguimos jugando?"
expect log "text je : ¿Seguimos jugando?"
