# After a loss the host can offer a video: watching it revives the hero and the battle goes on.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 2
wait 40
expect active LevelFailedEkran
send EnemiesKontroler ProverioSve ImaReklame
expect active ContinueEkran
expect inactive LevelFailedEkran
tap ContinueDugme
expect active WatchEkran
tap WatchDugme
send WatchEkran OdgledaoReklame
expect active PosleReklamaEkran
expect active Zatamni
tap OkThanksDugme
expect inactive PosleReklamaEkran
expect inactive Zatamni
answer right
play right until active LevelClearedEkran within 60
