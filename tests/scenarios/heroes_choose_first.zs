# "ChooseDugme" before any hero was tapped chooses the boy; an absent choice is stored as 1.
load-scene 1
frames 2
delete-pref Igrac
tap HeroesDugme
expect pref Igrac 1
expect active OkvirDecko
set-pref Igrac 2
tap ChooseDugme
expect pref Igrac 1
expect active OkvirDecko
