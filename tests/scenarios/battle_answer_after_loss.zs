# A right answer given just before the front dinosaur reaches the hero: its shot would land
# after the loss, so it must not count. The hero is down and no star lights behind "Oh no!".
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
set-pref Igrac 1
load-scene 2
frames 2
wait 27.5
expect inactive LevelFailedEkran
answer right
wait 3
expect active LevelFailedEkran
expect inactive ZvezdaHud1
expect inactive ZvezdaHud2
# The shot waits with the enemies; once a video has revived the hero it flies on and counts.
send EnemiesKontroler ProverioSve ImaReklame
tap ContinueDugme
tap WatchDugme
send WatchEkran OdgledaoReklame
tap OkThanksDugme
wait 3
expect active ZvezdaHud1
