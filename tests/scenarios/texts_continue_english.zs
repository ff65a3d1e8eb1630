# The continue offer binds its title when it is first shown: in English, the ready-made one.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 2
wait 40
expect active LevelFailedEkran
expect text Naslov "Oh no!"
send EnemiesKontroler ProverioSve ImaReklame
expect active ContinueEkran
expect text Naslov "Keep playing?"
expect inactive ContinueTekst0
expect inactive Tekst31
