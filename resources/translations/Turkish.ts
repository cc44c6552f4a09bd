<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DAxialTypeListShowPage</name>
    <message>
        <source>DAxialTypeListShowPage</source>
        <translation>DAxialTypeListShowPage</translation>
    </message>
</context>
<context>
    <name>DCaptureIdleNote</name>
    <message>
        <source>No longer listening to the keyboard: click here to listen again</source>
        <translation>Klavye artık dinlenmiyor: yeniden dinlemek için buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Profil ata</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Tuşu yeniden ata</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Hangi tuşla yeniden atansın?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>Varsayılan katman</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN katmanı</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>İşlev:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Tuşu yeniden ata</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Çoklu ortam</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş bileşimi</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uygulama başlat</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil değiştir</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş yapılandırması</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Lütfen önce bir tuş seçin</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Bu olay türüne bağlı tuş sayısı üst sınıra ulaştı</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Ayar başarısız, metin boş</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>İşlem başarısız</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>Lütfen çalıştırılabilir bir uygulama seçin</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>Lütfen önce bir makro kaydedin</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>Bir tuş basılı tutulurken çok fazla tuşa basıldı: %1 tanesi kayboldu</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Klavyeyi başka bir program tutuyor: bıraktığı anda tuşlar alınacak</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Klavye serbest: bir tuşa basın</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>Özel aydınlatma</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>TOVREL888</source>
        <translation>TOVREL888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>%1 is not an ordinary file: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 normal bir dosya değil: olduğu gibi bırakıldı, ondan hiçbir şey okunmuyor ve ona hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>tetikleme değerleri</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>uyku süreleri</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>tuş ışıkları</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>yan ışıklar</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>kullanılan özel aydınlatma</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>Klavyenin bildirdiği %1 kaydedilmedi ve program kapanınca kaybolacak</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 okunamaz (izin reddedildi): olduğu gibi bırakıldı, ondan hiçbir şey okunmuyor ve ona hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 okunamıyor: olduğu gibi bırakıldı, ondan hiçbir şey okunmuyor ve ona hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 başka bir kullanıcıya ait: olduğu gibi bırakıldı, ondan hiçbir şey okunmuyor ve ona hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 programın yazdığı her dosyadan çok daha büyük: olduğu gibi bırakıldı, ondan hiçbir şey okunmuyor ve ona hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>Bir tuş için saklanan anahtar türü bu klavyede yok: tuş kendi türünü korur</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>Klavye, başka bir profilin değerleri gönderilmeden önce bu tuşların değerlerini bildirmemişti; kendi değerleri kayboldu: %1. Tetik sayfasında böyle bir tuş için ayarlanan bir değer ona yeniden kendi değerlerini verir</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Aygıt listesi</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Aygıt bağlı değil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş atama</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Tetikleme</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Tuşlar kalibre ediliyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Lütfen önce tuş kalibrasyon kipine geçin</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Lütfen önce bir tuş seçin</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Tuş kalibrasyonu başarılı</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Tuş kalibrasyonu sürüyor</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Tuş kalibrasyonu başarısız</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Lütfen tüm tuşlara basın</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Tüm tuşlar kalibre ediliyor ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Lütfen tuşlara basın</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Tuşlar kalibre ediliyor ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Yapılandırma aktarıldı</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Yapılandırma aktarılamadı, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Aygıt çevrim dışı</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Aygıt açıldı</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Aygıt açılamadı, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Oyun kumandası kapalı</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Oyun kumandası Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Klasik oyun kumandası</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Işığın uykuya geçme süresi klavyeninkinden uzun olamaz</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Klavyenin uyku süresi çok kısa</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Uyku süresi ayarlanamadı</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Uyku süresi ayarlandı</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Dikkat: aygıt yeniden başlatılacak!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Profil sayısı en yüksek değere ulaştı</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Oluşturulamadı, dizin düğümü zaten var, lütfen denetleyin</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Profil oluşturulamadı</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil oluşturuldu</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>En az bir profil kalmalı</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil silindi</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Profil silinemedi</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil değiştirildi</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Profil adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Profil değiştirilemedi</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Lütfen önce kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Bu dizin düğümü yok</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil dışa aktarıldı</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Profil dosyası aç</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profil dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Lütfen önce içe aktarılacak dosyayı seçin</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil içe aktarıldı</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil içe aktarılamadı</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>İşlem başarısız</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Geçerli profil sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Karma anahtar kipi</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>Çok fazla makro veya gelişmiş tuş: klavyeye en fazla 10 ve 40 sığar</translation>
    </message>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Test key</source>
        <translation>Tuş testi</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Ana kipi değiştir</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>%1 tuşundaki makroda %2 olay var; klavyeye en fazla %3 olay sığar</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>Klavye yanıt vermiyor; yapmakta olduğu işlem durduruldu</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>Klavye yeniden yanıt veriyor</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>%1 için yapılandırma aktarılamadı: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>%1 için yapılandırma aktarıldı</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>%1 için yapılandırma aktarılamadı, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>Sıfırlama tamamlanmadı: başka bir profil seçildi</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>%1 açılıyor: açılış bitince profilleri değiştirilebilir</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>Klavyenin değerleri %1 profiline okunuyor: kaydedilince profil silinecek</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>Klavyenin değerleri %1 profiline okunuyor: kaydedilince sayfa %2 profiline geçecek</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>%1 silme işlemi iptal edildi</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>%1 seçimi iptal edildi</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>Klavye yanıt vermiyor: %1 şimdi siliniyor</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>Klavye yanıt vermiyor: sayfa, bildirmediği değerler olmadan %1 profiline geçiyor</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 çıkarıldı veya yerini başka bir klavye aldı; hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>Güncelleme sunucusu sorgulanıyor…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>Donanım yazılımı indiriliyor: %%1</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>Donanım yazılımını güncelle</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (donanım yazılımı %2) donanım yazılımı güncelleme modunda bekliyor. Donanım yazılımı %3 şimdi yazılsın mı?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>%1 için ürün yazılımı güncellemesi doğrulanamadı</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>%1 için donanım yazılımı indirilemedi: güncelleme sunucusuna ulaşılamıyor.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>%1 için donanım yazılımı indirilemedi: güncelleme sunucusu oturum açmayı reddetti.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>%1 için donanım yazılımı indirilemedi: güncelleme sunucusundan aktarım kesildi.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>%1 için donanım yazılımı indirilemedi: güncelleme sunucusu göndermeyi reddetti.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>%1 için donanım yazılımı indirilemedi: güncelleme sunucusunda bu klavye için donanım yazılımı yok.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>%1 için donanım yazılımı indirilemedi: güncelleme sunucusunda bu klavyeler için donanım yazılımı yok.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>Güncelleme sunucusunda %1 için donanım yazılımı yok.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>%1 için donanım yazılımı indirilemedi: bu bilgisayara kaydedilemedi.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 donanım yazılımı güncelleme modunda bekliyor.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>Yeniden denemek için ayarlarda &quot;Donanım yazılımı güncellemesini denetle&quot; düğmesine basın veya klavyeyi yeniden takın.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 artık donanım yazılımı güncelleme modunda beklemiyor; ona hiçbir şey yazılmadı.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Donanım yazılımı bilgisi</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Oyun kumandası Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Klasik oyun kumandası</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Masaüstünü göster</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>1.Explain</source>
        <translation>1. Açıklama</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. Açıklama</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. Açıklama</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. Açıklama</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. Açıklama</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Önce tuş kalibrasyon moduna geçin;</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tuş bileşimi</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Tuş girilsin mi?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>Tuş yapılandırması</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Uygulama seç</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Lütfen uygulamanızın bulunduğu yolu seçin</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Uygulama seçin</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Metin girin ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>Metin çok uzun: bir tuş en fazla %1 bayt metin tutar, bu metinde yaklaşık %2 karakter eder. Lütfen kısaltın.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Tam renk</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Üst renk</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Alt renk</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Özel aydınlatma</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Işık modu</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Pırıltı</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Otomatik dalgacık</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Çizgiler</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Kutup ışıkları</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Dalgacık</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Tepkisel</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Çapraz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Havai fişek</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Hıza tepki</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Müzik ritmi</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Özel aydınlatma</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Çarpışma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Oynatma türü</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Oynatma sayısı</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Oynatma sayısı 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Makro ata</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Bir kez oynat</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Birden çok kez oynat</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Sürekli oynatmayı aç/kapat</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Atanan tuş basılı tutulduğu sürece oynat</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Makro kaydı</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makro grubu</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Gecikme ayarı</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Gecikmeleri kaydet</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Gecikme yok</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Varsayılan gecikme</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Olay listesi</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Kayıt boş</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Olay ekle</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Sonrasına olay ekle</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Öncesine olay ekle</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klavye olayı</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Fare olayı</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Özellik</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tuşa bas</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Makro eklenemedi</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro eklendi</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Makro sayısı en yüksek değere ulaştı</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>Makro tuşlara atanmış, lütfen önce atamayı kaldırın</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro silindi</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Lütfen önce bir makro seçin</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Makro kaydı temizlendi</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Makro adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Makro adı değiştirildi</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Lütfen önce bir konum seçin</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Lütfen bir tuş girin</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Kaydedilen olay sayısı sınıra ulaştı</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Lütfen önce kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro dışa aktarıldı</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro içe aktarılamadı</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro içe aktarıldı</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Makro kaydını başlat</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Makro kaydını durdur</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>Klavyeyi başka bir program tutuyor: bıraktığı anda kayıt başlayacak</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>Klavye serbest: kaydediliyor</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Klavyeyi başka bir program tutuyor: bıraktığı anda tuşlar alınacak</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Klavye serbest: bir tuşa basın</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>TOVREL V2.0</source>
        <translation>TOVREL V2.0</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Left</source>
        <translation>Fare sol</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Fare orta</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Fare sağ</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Keskin nişancı tuşu</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Fare tuşu</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Çoklu ortam</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Ses -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oynatıcı</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Ekran parlaklığı +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Ekran parlaklığı -</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win kilidi açıksa:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows tuşunu devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4'ü devre dışı bırak</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Işık uyku süresi:</translation>
    </message>
    <message>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Klavye uyku süresi:</translation>
    </message>
    <message>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Uykuyu engelle</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Oyun kumandası modu:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Klavye özellikleri</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Geçerli profili sıfırla</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>Masaüstünün klavye ayarları programı bulunamadı</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>Klavye ayarları açılamadı</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>Hafif basış</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Sert basış</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1,0 mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2,0 mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3,0 mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4,0 mm</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Tuşun iki işlevi vardır: biri basılı tutunca, diğeri dokununca çalışır.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basılı tutma</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Dokunma</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Basılı tutma süresi</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Sürekli tetiklemeyi açmak veya kapatmak için bu tuşa basın.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş yok</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş bileşimi</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Gelişmiş tuş yapılandırması tamamlandıktan sonra atamayı tamamlamak için lütfen "XXXXX-&gt;XXXXX" bölümüne gidin.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"Tek tuş" seçildiğinde, yapılandırmayı tamamlamak için bir tuşa tıklamanız yeterlidir; 
"Tuş bileşimi" seçildiğinde, bileşimi girmek için en az bir değiştirici tuş ile bir başka tuş seçilmelidir; örneğin L_Shift+A veya L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Sistem açılışında başlat (simge durumunda)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Kapatırken tepsiye küçült</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Donanım yazılımı güncellemesini denetle</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Mağaza</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Tovrel Peripherals Co., Ltd.</source>
        <translation>Tovrel Peripherals Co., Ltd.</translation>
    </message>
    <message>
        <source>V_2022.07.14.0001</source>
        <translation>V_2022.07.14.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Telif Hakkı (C) 2026 Tovrel, tüm hakları saklıdır.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
</context>
<context>
    <name>DSnapTapEventListItem</name>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>R_Shift</source>
        <translation>R_Shift</translation>
    </message>
    <message>
        <source>0/20</source>
        <translation>0/20</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Geçerli klavyenin tüm tuşları</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DSoundCardAudioCapture</name>
    <message>
        <source>Music lighting cannot hear the sound output: %1. It tries again by itself.</source>
        <translation>Müzik ışığı ses çıkışını duyamıyor: %1. Kendisi yeniden deneyecek.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>Ayar kaydedilmedi: dosyası normal bir dosya değil</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>Ayar kaydedilmedi: dosyası başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>Ayar kaydedilmedi: dosyası değiştirilemiyor</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>Ayar kaydedilmedi: dosyası programın yazdığı her dosyadan çok daha büyük</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>Ayar kaydedilmedi: disk dolu</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>Ayar kaydedilmedi: dosyası programın okuduğu her dosyadan daha büyük olurdu</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>Ayar kaydedilmedi: dosya sistemi salt okunur</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>Ayar kaydedilmedi: izin reddedildi</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Ayar kaydedilmedi</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>yazılacak dosya başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>yazılacak dosya değiştirilemiyor</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>yazılacak dosya programın yazdığı her dosyadan çok daha büyük</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>yazılacak dosya programın okuduğu her dosyadan daha büyük olurdu</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>yazılacak dosya normal bir dosya değil</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>dosya sistemi salt okunur</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin reddedildi</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil içe aktarılamadı</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro içe aktarılamadı</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What failed (an export or an import) and why, as in &quot;Export profile failed: the disk is full&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS eylemleri için tetikleme noktaları</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>Bu profilde bu tuş için kendi değerleri yok: klavye bunları bildirmeden önce kayboldular. Burada ayarlanan bir değer ona yeniden kendi değerlerini verir</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleme</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Basma</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Bırakma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Mesafe takibi</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Basma ve bırakma hassasiyeti</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Hızlı tetikleme</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Hassasiyeti sıfırla</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Tuş sıçrama önleme</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Yoklama hızı</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Tuş kalibrasyon modu</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Kalibrasyonu durdur</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Tetikleme ve sıfırlama mesafesini, tuşa nasıl basmak ve tuşu nasıl bırakmak istediğinize göre ayarlayın.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Hızlı tetikleme için basma (tetikleme) ve bırakma (sıfırlama) mesafelerini ayrı ayrı ayarlayabilirsiniz.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Tüm tuşların kalibrasyonu</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tuş kalibrasyonu</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Tuş tetikleme mesafesi</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Yukarıdaki klavye alanında bir veya daha fazla tuş seçin, ardından tuşların tetiklenmesini ayarlayın.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Klavyedeki bir anahtarı aşağıda gösterilenlerden biriyle değiştirdiğinizde, yukarıdaki klavye alanında ilgili tuşu seçin ve ardından değiştirmek için aşağıdaki düğmeye tıklayın.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Değiştirmeden sonra anahtar ilgili renkte gösterilir; farklı anahtarlar arasındaki farkları gidermek için tuş kalibrasyonu gerekir.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>İşlev:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Ölü bölge</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Üst ölü bölge</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Alt ölü bölge</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>Klavye bu tuşun değerlerini henüz bildirmedi</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Ayrı hassasiyet</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Basma/Bırakma</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0,1 mm</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Anahtar türleri açıklaması</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Özel işlev eklenmedi</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Kalibrasyon moduna geç</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>8K</source>
        <translation>8K</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Basınç takibi</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Ölü bölge</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>DUpdateAppInfromDia</source>
        <translation>DUpdateAppInfromDia</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Uygulamanın yeni bir sürümü bulundu. Güncellensin mi?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>İndirme ilerlemesi:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>%100</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Donanım yazılımını güncelle</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Donanım yazılımı güncellenirken cihazı çıkarmayın!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>Güncelleme başarısız: klavye bağlantısı kesildi. Yeniden bağlayın ve ardından Güncelle'ye basın.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Yazılımdan çıkıldı</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Çakışma, yazılım çalışmayı durdurdu!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Ses -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oynatıcı</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Ekran parlaklığı +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Ekran parlaklığı -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Fare sol</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Fare orta</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Fare sağ</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Keskin nişancı tuşu</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Pencereler arasında geçiş</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Masaüstünü göster</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win'i kilitle/aç</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win'i kilitle</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win kilidini aç</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Varsayılan katman</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN katmanı</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 katmanı</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2,4G'ye geç</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB'ye geç</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Genel ışık</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Etkileşimli ışık</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tüm aydınlatma</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Parlaklık +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Parlaklık -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Hız +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Hız -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tam renk kipi</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Üst renk değişti</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Alt renk değişti</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Yön +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Yön -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Döngüsel yön</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Özel 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Özel 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Arka ışığı kapat</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Yan ışığı kapat</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Yan ışığı durdur</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X ekseni sol</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X ekseni sağ</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y ekseni yukarı</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y ekseni aşağı</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z ekseni ileri</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z ekseni geri</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z dönüşü ileri</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z dönüşü geri</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X dönüşü sol</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X dönüşü sağ</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y dönüşü yukarı</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y dönüşü aşağı</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz kolu</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>İrtifa dümeni</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Hızlandırıcı</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Dümen</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Tetik düğmesi</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Düğme 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Düğme 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Düğme 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Düğme 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Düğme 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Düğme 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Düğme 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Düğme 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Düğme 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Düğme 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Düğme 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Düğme 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Yukarı ok</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Aşağı ok</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Sol ok</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Sağ ok</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Sol çubuk yukarı</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Sol çubuk aşağı</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Sol çubuk sola</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Sol çubuk sağa</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Sağ çubuk yukarı</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Sağ çubuk aşağı</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Sağ çubuk sola</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Sağ çubuk sağa</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Sol tetik</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Sağ tetik</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Düğme A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Düğme B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Düğme X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Düğme Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Menü tuşu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Sol çubuk basış</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Sağ çubuk basış</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Sol tampon</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Sağ tampon</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korece/İngilizce</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Yeniden atanamaz</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Simge durumuna küçült(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ekranı kapla(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Geri yükle(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Çık(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Lütfen bir tuş girin</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Lütfen gecikme değerini girin</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Makro grubu kaydı tamamlandıktan sonra lütfen şuraya gidin:</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş atama</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>atamayı tamamlamak için.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>Dosya zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Makro dosyası aç</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Makro dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Sistem açılışında başlat (simge durumunda)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Kapatırken tepsiye küçült</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Donanım yazılımı güncellemesini denetle</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Güncellenebilir aygıt bulunamadı</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Yeni yazılım sürümü bulunamadı</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Sunucuya bağlanılamadı</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>Güncelleme sunucusu oturum açmayı reddetti</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>Güncelleme sunucusunda bu program için güncelleme bilgisi yok</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>Güncelleme sunucusundan aktarım kesildi</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>Güncelleme sunucusu dosyayı göndermeyi reddetti</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>İndirilen dosya bu bilgisayara kaydedilemedi</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Ağ sorunu, lütfen denetleyin</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Ayar uygulandı</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Ayar başarısız</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap sayısı en yüksek değere ulaştı</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap oluşturuldu</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap silindi</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>PRCS işlevini aç</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>PRCS işlevini kapat</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>PRCS işlevi değiştirilemedi, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>PRCS yapılandırması kaydedildi</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>PRCS yapılandırması kaydedilemedi, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Snap Tap için sağdaki tuş önizlemesinden 2 tuş seçin.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap seçilen 2 tuşu izler ve seçtiğiniz ayarlara göre etkinleştirir.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Geçerli klavyenin tüm tuşları</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap boş</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Aygıta kaydet</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Cihazda ortam ışığı yok</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klavye/Ortam</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>İşlem başarısız</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Özel aydınlatma adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Özel aydınlatmanın adı değiştirildi</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Özel aydınlatmanın adı değiştirilemedi</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Tam renk</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Üst renk</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Alt renk</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Özel aydınlatma</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Yılan</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Tepkisel</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Kutup ışıkları</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Dalgacık</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Pırıltı</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Çapraz</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Hıza tepki</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Otomatik dalgacık</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Çizgiler</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Havai fişek</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Müzik ritmi</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Çarpışma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Manyetik anahtar 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Manyetik anahtar 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Manyetik anahtar 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Manyetik anahtar 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Manyetik anahtar 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Manyetik anahtar 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Manyetik anahtar 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Manyetik anahtar 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Manyetik anahtar 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Manyetik anahtar 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Manyetik anahtar 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Manyetik anahtar 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Manyetik anahtar 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Manyetik anahtar</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Önce tuş kalibrasyon moduna geçin;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Etkinken hızlı tetikleme, yalnızca tuşu tamamen bıraktığınızda sona erer.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Devre dışıyken tuş, anahtar yeniden tetikleme noktasını geçene kadar bırakılmaz ve hızlı tetikleme sona erer.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Tetikleme için tuşun ne kadar süre basılı tutulması gerektiğini ayarlayın.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Tüm tuşların kalibrasyonu etkinken kalibrasyonu tamamlamak için lütfen tüm tuşlara basın.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Ölü bölge</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Bir tuş seçin;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. "Kalibrasyonu başlat"a tıklayın;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Seçili tuşa basın;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Kalibrasyon sonucu gösterilir;</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. "Kalibrasyonu başlat" düğmesine tıklayın;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Kalibre edilecek tuşlara basın (sonuna kadar);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. İlgili tuş seçili hâle gelene kadar bekleyin; tuş kalibrasyonu böylece tamamlanır;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. "Kalibrasyonu durdur" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş bileşimi</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Normal tuşlar</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Özel tuşlar</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Gelişmiş tuş sayısı üst sınıra ulaştı</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Gelişmiş tuş oluşturuldu</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>Gelişmiş tuş tuşlara atanmış, lütfen önce atamayı kaldırın</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Gelişmiş tuş silindi</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basılı tutma</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Dokunma</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Basılı tutma süresi</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş yok</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Tuşun iki işlevi vardır: biri basılı tutunca, diğeri dokununca çalışır.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Sürekli tetiklemeyi açmak veya kapatmak için bu tuşa basın.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Gelişmiş tuş yapılandırması tamamlandıktan sonra lütfen şuraya gidin:</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>"Tek tuş" seçildiğinde, yapılandırmayı tamamlamak için bir tuşa tıklamanız yeterlidir;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"Tuş bileşimi" seçildiğinde, bileşimi girmek için en az bir değiştirici tuş ile bir başka tuş seçilmelidir; örneğin L_Shift+A veya L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Tuş dört işlev görebilir: dört farklı basma derinliğine göre 1 ila 4 işlev atanabilir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde, önce tetiklenen tuş iptal edilir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde, önce KEY2 tetiklendiyse KEY2 iptal edilir. Aksi hâlde KEY1 ve KEY2 normal şekilde tetiklenir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde, önce KEY1 tetiklendiyse KEY1 iptal edilir. Aksi hâlde KEY1 ve KEY2 normal şekilde tetiklenir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde her ikisinin tetiklemesi de iptal edilir.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS eylemleri için tetikleme noktaları</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Uygulamanın yeni sürümü indirilemedi</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Güncelleme doğrulanamadı</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Uygulamanın yeni bir sürümü bulundu. Güncellensin mi?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>İndirme ilerlemesi:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Bu sürümü atlarsanız, bu sürüm için artık güncelleme bildirimi gösterilmez</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Yeni sürüm indirildi. Şimdi yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>Yükleyici başlatılamadı</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>Güncelleyici başlatılamadı</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>Yeni sürüm indirildi, ancak buradan kurulamıyor: yetkilendirme aracı pkexec kurulu değil. pkexec paketini kurup güncellemeleri yeniden denetleyin veya indirileni kendiniz kurun:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>Yeni sürüm indirildi, ancak buradan kurulamıyor: programın yanındaki güncelleyici eksik. İndirilen dosyalar burada tutuluyor:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>%1 sürümüne güncelleme yüklenemedi: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>indirilen dosyalar güvenlik denetiminden geçemedi (bir dosya yayıncı tarafından imzalanmamış).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>dosyaları programın klasörüne yazılamadı.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>yükleme yetkisi reddedildi veya iptal edildi.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>önceki bir güncelleme yarıda kesildi ve dosyaları geri yüklenemedi.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>program, güncellemeyi devrettikten bir dakika sonra hâlâ çalışıyordu ve çalışırken dosyaları değiştirilemez.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>Hiçbir şey değiştirilmedi. İndirilen dosyalar silindi; bir sonraki güncelleme bunları yeniden indirecek.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>Programı sisteminizin paket yöneticisiyle yeniden yükleyin; o zamana kadar hiçbir güncelleme yüklenemez.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>Programın önceki bir güncellemesi yarıda kesildi ve dosyaları geri yüklenemedi.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Tuşu yeniden ata</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Çoklu ortam</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil değiştir</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uygulama başlat</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş yapılandırması</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Klavyeyi kilitle</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Pil düzeyini sorgula</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Arka ışığı durdur</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Işık kaydı</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win kilidi açıksa:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows tuşunu devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4'ü devre dışı bırak</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Işık uyku süresi:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Klavye uyku süresi:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Geçerli profili sıfırla</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Klavye özellikleri</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Uykuyu engelle</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Oyun kumandası kapalı</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Oyun kumandası Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Klasik oyun kumandası</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>Klavye bekleniyor</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>Kayda devam et</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Ürün adı:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Güncelleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Geçerli sürüm:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Yeni sürüm:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>Güncelleme başarısız: klavyeye hiçbir şey yazılmadan önce donanım yazılımı reddedildi.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>Güncelleme başarısız: klavye bağlantısı kesildi. Yeniden donanım yazılımı güncelleme moduna geçtiğinde donanım yazılımı ona tekrar sunulur.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>Güncelleme başarısız: klavye %1 denemede donanım yazılımını kabul etmedi. Donanım yazılımı güncelleme modunda kalıyor.</translation>
    </message>
</context>
</TS>
