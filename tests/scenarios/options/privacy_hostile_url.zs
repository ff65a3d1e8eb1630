# Run with a hostile --privacy-url: the privacy button hands it on as one address, whole.
load-scene 1
frames 2
tap SettingsDugme
tap PrivacyDugme
expect log "open url: https://example.org/privacy-policy-made-kids-apps/?a=\"x\"; touch pwned; 'y' $(reboot)"
