<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>لم يعد البرنامج يستمع إلى لوحة المفاتيح: انقر هنا ليستمع مجددًا</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>تعيين ملف تعريف</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>إعادة التعيين بأي مفتاح؟</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>مفتاح</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>إعداد المفتاح</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>إضاءة محيطية</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>يرجى اختيار مفتاح أولًا</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>بلغ عدد المفاتيح المرتبطة بنوع الحدث هذا الحد الأقصى</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>نجحت العملية</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>فشل الضبط لأن النص فارغ</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>يرجى اختيار تطبيق قابل للتنفيذ</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>يرجى تسجيل ماكرو أولًا</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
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
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>تمت كتابة مفاتيح كثيرة جدًا أثناء الضغط على مفتاح: فُقد %1 منها</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>برنامج آخر يحتجز لوحة المفاتيح: ستُستقبل المفاتيح فور تحريرها</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>لوحة المفاتيح متاحة: اضغط مفتاحًا</translation>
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
        <translation>إضاءة مخصصة</translation>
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
        <translation>%1 ليس ملفًا عاديًا: تُرك كما هو، ولا يُقرأ منه شيء ولا يُحفظ فيه شيء</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>قيم التشغيل</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>أوقات السكون</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>إضاءة المفاتيح</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>الإضاءة الجانبية</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>الإضاءة المخصصة المستخدمة</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>ما أبلغت به لوحة المفاتيح عن %1 لم يُحفظ وسيُفقد عند انتهاء البرنامج</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 غير مسموح بقراءته (تم رفض الإذن): تُرك كما هو، ولا يُقرأ منه شيء ولا يُحفظ فيه شيء</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 لا يمكن قراءته: تُرك كما هو، ولا يُقرأ منه شيء ولا يُحفظ فيه شيء</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 يخص مستخدمًا آخر: تُرك كما هو، ولا يُقرأ منه شيء ولا يُحفظ فيه شيء</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 أكبر بكثير من أي ملف يكتبه البرنامج: تُرك كما هو، ولا يُقرأ منه شيء ولا يُحفظ فيه شيء</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>نوع المحوّل المحفوظ لمفتاح ما ليس من أنواع لوحة المفاتيح هذه: يحتفظ المفتاح بنوعه</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>لم تُبلغ لوحة المفاتيح عن قيم هذه المفاتيح قبل إرسال قيم ملف تعريف آخر؛ فُقدت قيمها الخاصة: %1. القيمة المعيّنة لمثل هذا المفتاح في صفحة الزناد تمنحه قيمًا خاصة به من جديد</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>ضبط التفعيل</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>جارٍ معايرة المفاتيح، يرجى الانتظار قليلًا</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>يرجى التبديل إلى وضع معايرة المفاتيح أولًا</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>يرجى اختيار مفتاح أولًا</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>نجحت العملية</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>نجحت معايرة المفاتيح</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>معايرة المفاتيح جارية</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>فشلت معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>يرجى الضغط على جميع المفاتيح</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>جارٍ معايرة جميع المفاتيح ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>يرجى الضغط على المفاتيح</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>جارٍ معايرة المفاتيح ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>تم نقل الإعدادات</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>فشل نقل الإعدادات، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>تم تشغيل الجهاز</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>تعذر فتح الجهاز، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>تعطيل ذراع التحكم</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ذراع تحكم Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ذراع تحكم كلاسيكي</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>لا يمكن أن تدخل الإضاءة في السكون بعد لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>مدة دخول لوحة المفاتيح في السكون قصيرة جدًا</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>فشل ضبط وقت السكون</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>تم ضبط وقت السكون</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>تنبيه: سيُعاد تشغيل الجهاز!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>بلغ عدد ملفات التعريف الحد الأقصى</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>فشل الإنشاء، عقدة الفهرس موجودة بالفعل، يرجى التحقق</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>فشل إنشاء ملف التعريف</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>تم إنشاء ملف التعريف</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>يجب الإبقاء على ملف تعريف واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>تم حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>فشل حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>تم تعديل ملف التعريف</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>لا يمكن أن يكون اسم ملف التعريف فارغًا</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>فشل تعديل ملف التعريف</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يرجى اختيار مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>عقدة الفهرس هذه غير موجودة</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>تم تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>فشل تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>فتح ملف تعريف</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>ملفات التعريف (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>يرجى اختيار ملف الاستيراد أولًا</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>تم استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>فشل استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>هل تريد إعادة ضبط ملف التعريف الحالي؟</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>وضع المفاتيح المختلطة</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>عدد كبير جدًا من الماكرو أو المفاتيح المتقدمة: تتسع لوحة المفاتيح لـ 10 و40 على الأكثر</translation>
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
        <translation>اختبار المفاتيح</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>تبديل الوضع الرئيسي</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>يحتوي الماكرو على المفتاح %1 على %2 من الأحداث؛ ولا تتسع لوحة المفاتيح لأكثر من %3</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>لوحة المفاتيح لا تستجيب؛ تم إيقاف ما كانت تقوم به</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>لوحة المفاتيح تستجيب مرة أخرى</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>فشل نقل الإعدادات إلى %1: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>تم نقل الإعدادات إلى %1</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>فشل نقل الإعدادات إلى %1، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>لم تكتمل إعادة الضبط: تم اختيار ملف تعريف آخر</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>يجري فتح %1: يمكن تغيير ملفات التعريف الخاصة به بعد فتحه</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>جارٍ قراءة قيم لوحة المفاتيح إلى %1: سيُحذف بعد حفظها</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>جارٍ قراءة قيم لوحة المفاتيح إلى %1: تنتقل الصفحة إلى %2 بعد حفظها</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>أُلغي حذف %1</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>أُلغي اختيار %1</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>لوحة المفاتيح لا تجيب: يُحذف %1 الآن</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>لوحة المفاتيح لا تجيب: تنتقل الصفحة إلى %1 دون القيم التي لم تُبلغ بها</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>تم فصل %1 أو حلّت لوحة مفاتيح أخرى محلها؛ لم يتغير شيء.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>جارٍ الاتصال بخادم التحديث…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>جارٍ تنزيل البرنامج الثابت: %1%</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (البرنامج الثابت %2) في انتظار في وضع ترقية البرنامج الثابت. هل تريد كتابة البرنامج الثابت %3 فيها الآن؟</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>تعذّر التحقق من تحديث البرنامج الثابت لـ %1</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: لا يمكن الوصول إلى خادم التحديث.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: رفض خادم التحديث تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: انقطع النقل من خادم التحديث.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: رفض خادم التحديث إرساله.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: لا يحتوي خادم التحديث على برنامج ثابت لهذه اللوحة.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: لا يحتوي خادم التحديث على برنامج ثابت لهذه اللوحات.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>لا يحتوي خادم التحديث على برنامج ثابت لـ %1.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>تعذّر جلب البرنامج الثابت لـ %1: تعذّر حفظه على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 في انتظار في وضع تحديث البرنامج الثابت.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>اضغط على &quot;التحقق من تحديث البرنامج الثابت&quot; في الإعدادات أو أعد توصيل لوحة المفاتيح للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 لم تعد في انتظار وضع تحديث البرنامج الثابت؛ لم يُكتب إليها شيء.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>معلومات البرنامج الثابت</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ذراع تحكم Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ذراع تحكم كلاسيكي</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الحاسوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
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
        <translation>1. شرح</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. شرح</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. شرح</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. شرح</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. شرح</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. ادخل أولًا إلى وضع معايرة المفاتيح؛</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>إدخال مفتاح؟</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>إعداد المفتاح</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>اختيار تطبيق</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>يرجى اختيار مسار تطبيقك</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>اختر التطبيق</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>أدخل النص ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>النص طويل جدًا: يتسع المفتاح لـ %1 بايت من النص على الأكثر، أي نحو %2 من أحرف هذا النص. يُرجى تقصيره.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>السطوع:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>الاتجاه:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>ألوان كاملة</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>اللون العلوي</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>اللون السفلي</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>إضاءة مخصصة</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>وضع الإضاءة</translation>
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
        <translation>نيون</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>تنفس</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>تموج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>الشفق القطبي</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>تموج</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>استجابة السرعة</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>إيقاع موسيقي</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>إضاءة مخصصة</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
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
        <translation>نوع التشغيل</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>عدد مرات التشغيل</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>عدد مرات التشغيل 1، 2، 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>تعيين ماكرو</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التشغيل المستمر</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل طالما المفتاح المعيَّن مضغوط</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>مجموعة ماكرو</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>ضبط التأخير</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>تسجيل التأخير</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>دون تأخير</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>التأخير الافتراضي</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>قائمة الأحداث</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>التسجيل فارغ</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>إدراج حدث</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>إدراج حدث بعد</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>إدراج حدث قبل</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>حدث لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>حدث الفأرة</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>تأخير</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>ضغط مفتاح</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>فشلت إضافة الماكرو</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>تمت إضافة الماكرو</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>بلغ عدد الماكرو الحد الأقصى</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>الماكرو مرتبط بمفاتيح، يرجى إزالة الربط أولًا</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>تم حذف الماكرو</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>يرجى اختيار ماكرو أولًا</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>تم مسح تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>لا يمكن أن يكون اسم الماكرو فارغًا</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>تم تغيير اسم الماكرو</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>يرجى اختيار موضع محدد أولًا</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>يرجى إدخال مفتاح</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>بلغ عدد الأحداث المسجلة الحد</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>تم الإدراج بنجاح</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>تم التعديل بنجاح</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يرجى اختيار مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>فشل تصدير الماكرو</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>تم تصدير الماكرو</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>فشل استيراد الماكرو</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>تم استيراد الماكرو</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>بدء تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>إيقاف تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>برنامج آخر يحتجز لوحة المفاتيح: يبدأ التسجيل فور تحريرها</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>لوحة المفاتيح متاحة: جارٍ التسجيل</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>برنامج آخر يحتجز لوحة المفاتيح: ستُستقبل المفاتيح فور تحريرها</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>لوحة المفاتيح متاحة: اضغط مفتاحًا</translation>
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
        <translation>زر الفأرة الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>زر الفأرة الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>زر الفأرة الأيمن</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>مفتاح القناص</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>زر الفأرة</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>مستوى الصوت +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>مستوى الصوت -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>سطوع الشاشة +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>سطوع الشاشة -</translation>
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
        <translation>عند تشغيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>سكون الإضاءة بعد:</translation>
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
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>سكون لوحة المفاتيح بعد:</translation>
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
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>وضع ذراع التحكم:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة ضبط ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>لم يُعثر على برنامج إعدادات لوحة المفاتيح في سطح المكتب</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>تعذر فتح إعدادات لوحة المفاتيح</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>ضغط خفيف</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>ضغط قوي</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>تغيير الاسم</translation>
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
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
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
        <translation>المفاتيح المتقدمة</translation>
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
        <translation>إنشاء</translation>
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
        <translation>1.0 مم</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0 مم</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0 مم</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0 مم</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>للمفتاح وظيفتان: إحداهما عند الضغط المطوّل على المفتاح، والأخرى عند النقر عليه.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ضغط مطوّل</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>مدة الضغط المطوّل</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 مللي ثانية</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>انقر على هذا المفتاح لتشغيل التفعيل المستمر أو إيقافه.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>لا توجد مفاتيح متقدمة</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>مفتاح واحد</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>بعد اكتمال إعداد المفاتيح المتقدمة، يرجى الانتقال إلى "XXXXX-&gt;XXXXX" لإكمال عملية الربط.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>عند اختيار "مفتاح واحد"، يكفي النقر على أي مفتاح لإكمال إعداد المفتاح؛ 
عند اختيار "تركيبة مفاتيح"، يجب تحديد مفتاح تركيب واحد على الأقل ومفتاح آخر لإكمال إدخال التركيبة، مثل L_Shift+A أو L_Shift+L_Ctrl+A؛</translation>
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
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>تشغيل تلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>تشغيل البرنامج عند بدء النظام (مصغرًا)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ترقية البرنامج</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>التحقق من تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>التطبيق</translation>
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
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>آخر</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>حقوق النشر (C) 2026 Tovrel، جميع الحقوق محفوظة.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>إضاءة محيطية</translation>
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
        <translation>جميع مفاتيح لوحة المفاتيح الحالية</translation>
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
        <translation>إضاءة الموسيقى لا تسمع مخرج الصوت: %1. ستحاول مجددًا من تلقاء نفسها.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>لم يتم حفظ الإعداد: ملفه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>لم يتم حفظ الإعداد: ملفه يخص مستخدمًا آخر</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>لم يتم حفظ الإعداد: لا يمكن تغيير ملفه</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>لم يتم حفظ الإعداد: ملفه أكبر بكثير من أي ملف يكتبه البرنامج</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>لم يتم حفظ الإعداد: القرص ممتلئ</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>لم يتم حفظ الإعداد: سيصبح ملفه أكبر من أي ملف يقرؤه البرنامج</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>لم يتم حفظ الإعداد: نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>لم يتم حفظ الإعداد: تم رفض الإذن</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>لم يتم حفظ الإعداد</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>الملف المراد كتابته يخص مستخدمًا آخر</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>لا يمكن تغيير الملف المراد كتابته</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>الملف المراد كتابته أكبر بكثير من أي ملف يكتبه البرنامج</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>سيصبح الملف المراد كتابته أكبر من أي ملف يقرؤه البرنامج</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>الملف المراد كتابته ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>فشل تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>فشل استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>فشل تصدير الماكرو</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>فشل استيراد الماكرو</translation>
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
        <translation>نقاط تفعيل إجراءات DKS</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>لا يحتوي ملف التعريف هذا على قيم خاصة لهذا المفتاح: فُقدت قبل أن تُبلغ عنها لوحة المفاتيح. القيمة المعيّنة هنا تمنحه قيمًا خاصة به من جديد</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>التفعيل</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>تتبع المسافة</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>حساسية الضغط والتحرير</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>التفعيل السريع</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>إعادة ضبط الحساسية</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>منع ارتداد المفاتيح</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>معدل الاستجابة</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>وضع معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>بدء المعايرة</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>إيقاف المعايرة</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>خصّص مسافة التفعيل ومسافة إعادة الضبط واضبطهما وفقًا لطريقتك في ضغط المفتاح أو تحريره.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>يمكنك ضبط مسافة الضغط (التفعيل) والتحرير (إعادة الضبط) للتفعيل السريع كلٌّ على حدة.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>معايرة جميع المفاتيح</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>مسافة تفعيل المفتاح</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>يرجى تحديد مفتاح واحد أو أكثر في منطقة لوحة المفاتيح أعلاه، ثم ضبط تفعيل هذه المفاتيح.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>عند استبدال مفتاح ميكانيكي في لوحة المفاتيح بأحد المفاتيح المعروضة أدناه، يرجى تحديد المفتاح المقابل في منطقة لوحة المفاتيح أعلاه، ثم النقر على الزر أدناه للتبديل.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>بعد الاستبدال سيُعرض المفتاح الميكانيكي باللون المقابل، ويلزم إجراء معايرة للمفاتيح لتجنب تأثير الاختلافات بين المفاتيح الميكانيكية المختلفة.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>المنطقة الميتة</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>المنطقة الميتة العلوية</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>المنطقة الميتة السفلية</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>لم تُبلغ لوحة المفاتيح عن قيم هذا المفتاح بعد</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>المفتاح الميكانيكي</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>المعدل</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>حساسية منفصلة</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>ضغط/تحرير</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1 مم</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>شرح أنواع المفاتيح الميكانيكية</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>لم تُضف أي وظائف مخصصة</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>الدخول إلى وضع المعايرة</translation>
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
        <translation>تتبع قوة الضغط</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>المنطقة الميتة</translation>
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
        <translation>ترقية البرنامج</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>يتوفر إصدار جديد من التطبيق. هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>تخطي الإصدار الحالي</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>تقدم التنزيل:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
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
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>لا تفصل الجهاز أثناء تحديث البرنامج الثابت!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>فشل التحديث: فُقد الاتصال بلوحة المفاتيح. أعد توصيلها ثم اضغط على تحديث.</translation>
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
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>تم الخروج من البرنامج</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>تعارض، توقف البرنامج عن العمل!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>مستوى الصوت +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>مستوى الصوت -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>سطوع الشاشة +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>سطوع الشاشة -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>زر الفأرة الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>زر الفأرة الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>زر الفأرة الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>مفتاح القناص</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>التبديل بين النوافذ</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الحاسوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>قفل/فتح Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>قفل Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>فتح قفل Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>بلوتوث 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>بلوتوث 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>بلوتوث 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>التبديل إلى 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>التبديل إلى USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>الإضاءة الشاملة</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>إضاءة تفاعلية</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>كل الإضاءة</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>السطوع +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>السطوع -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>السرعة +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>السرعة -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>وضع الألوان الكاملة</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>تم تغيير اللون العلوي</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>تم تغيير اللون السفلي</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>الاتجاه +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>الاتجاه -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>اتجاه دائري</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>مخصص 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>مخصص 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>إغلاق الكل</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>إطفاء الإضاءة الخلفية</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>إطفاء الإضاءة الجانبية</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>إيقاف الإضاءة الجانبية</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>المحور X يسار</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>المحور X يمين</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>المحور Y أعلى</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>المحور Y أسفل</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>المحور Z للأمام</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>المحور Z للخلف</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>دوران Z للأمام</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>دوران Z للخلف</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>دوران X يسار</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>دوران X يمين</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>دوران Y أعلى</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>دوران Y أسفل</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>ذراع الخانق</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>دفة الارتفاع</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>دواسة التسارع</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>دفة الاتجاه</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>زر الزناد</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>الزر 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>الزر 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>الزر 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>الزر 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>الزر 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>الزر 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>الزر 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>الزر 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>الزر 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>الزر 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>الزر 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>الزر 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>سهم لأعلى</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>سهم لأسفل</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>سهم لليسار</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>سهم لليمين</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>العصا اليسرى لأعلى</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>العصا اليسرى لأسفل</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>العصا اليسرى لليسار</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>العصا اليسرى لليمين</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>العصا اليمنى لأعلى</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>العصا اليمنى لأسفل</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>العصا اليمنى لليسار</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>العصا اليمنى لليمين</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>الزناد الأيسر</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>الزناد الأيمن</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>الزر A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>الزر B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>الزر X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>الزر Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>مفتاح القائمة</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>ضغط العصا اليسرى</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>ضغط العصا اليمنى</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>الزر الكتفي الأيسر</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>الزر الكتفي الأيمن</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>الكورية/الإنجليزية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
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
        <translation>لا يمكن إعادة التعيين</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>تصغير(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>تكبير(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>استعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>خروج(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>يرجى إدخال مفتاح</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>يرجى إدخال قيمة التأخير</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>بعد اكتمال تسجيل مجموعة الماكرو، يرجى الانتقال إلى</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>لإكمال عملية الربط.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>الملف موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>فتح ملف ماكرو</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>ملفات الماكرو (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>تشغيل تلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>تشغيل البرنامج عند بدء النظام (مصغرًا)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>التحقق من تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ترقية البرنامج</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>لم يُعثر على أجهزة قابلة للترقية</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>لم يُعثر على إصدار جديد من البرنامج</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>فشل الاتصال بالخادم</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>رفض خادم التحديث تسجيل الدخول</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>لا يحتوي خادم التحديث على معلومات تحديث لهذا البرنامج</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>انقطع النقل من خادم التحديث</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>رفض خادم التحديث إرسال الملف</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>تعذّر حفظ التنزيل على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>خلل في الشبكة، يرجى التحقق</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>تم الضبط بنجاح</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>فشل الضبط</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>بلغ عدد Snap Tap الحد الأقصى</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>تم إنشاء Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>تم حذف Snap Tap</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>تشغيل وظيفة PRCS</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>إيقاف وظيفة PRCS</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>فشل تبديل وظيفة PRCS، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>تم حفظ إعدادات PRCS بنجاح</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>فشل حفظ إعدادات PRCS، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>اختر مفتاحين من معاينة الأزرار على اليمين لتحديد Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>يراقب Snap Tap مفتاحين مختارين ويفعّلهما وفق الإعدادات التي اخترتها.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>جميع مفاتيح لوحة المفاتيح الحالية</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap فارغ</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>حفظ في الجهاز</translation>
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
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>لا يحتوي الجهاز على إضاءة محيطية</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>لوحة المفاتيح/الإضاءة المحيطية</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>لا يمكن أن يكون اسم الإضاءة المخصصة فارغًا</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>تم تعديل اسم الإضاءة المخصصة</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>فشل تعديل اسم الإضاءة المخصصة</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>السطوع:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>الاتجاه:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>ألوان كاملة</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>اللون العلوي</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>اللون السفلي</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>إضاءة مخصصة</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>تنفس</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ثعبان</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>الشفق القطبي</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>تموج</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>استجابة السرعة</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>تموج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>إيقاع موسيقي</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>مفتاح مغناطيسي 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>مفتاح مغناطيسي 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>مفتاح مغناطيسي 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>مفتاح مغناطيسي 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>مفتاح مغناطيسي 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>مفتاح مغناطيسي 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>مفتاح مغناطيسي 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>مفتاح مغناطيسي 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>مفتاح مغناطيسي 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>مفتاح مغناطيسي 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>مفتاح مغناطيسي 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>مفتاح مغناطيسي 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>مفتاح مغناطيسي 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>مفتاح مغناطيسي</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. ادخل أولًا إلى وضع معايرة المفاتيح؛</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>عند التمكين، لا ينتهي التفعيل السريع إلا عندما تحرر المفتاح بالكامل.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>عند التعطيل، لا يُحرَّر المفتاح إلا عندما يعود المفتاح الميكانيكي إلى نقطة التفعيل، وينتهي التفعيل السريع.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>حدد مدة الضغط على المفتاح المطلوبة للتفعيل.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>عند تفعيل معايرة جميع المفاتيح، يرجى الضغط على جميع المفاتيح لإكمال المعايرة.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>المفتاح الميكانيكي</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>المعدل</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>المنطقة الميتة</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. اختر مفتاحًا واحدًا؛</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. انقر على "بدء المعايرة"؛</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. اضغط المفتاح المحدد؛</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. تُعرض نتيجة معايرة المفتاح؛</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. انقر على زر "بدء المعايرة"؛</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. اضغط المفاتيح التي تحتاج إلى معايرة (حتى النهاية)؛</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. انتظر حتى يصبح المفتاح المعني محددًا، وعندها تكتمل معايرة المفتاح؛</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. انقر على زر "إيقاف المعايرة".</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>المفاتيح العادية</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>المفاتيح الخاصة</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>بلغ عدد المفاتيح المتقدمة الحد الأقصى</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>تم إنشاء المفتاح المتقدم</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>المفتاح المتقدم مرتبط بمفاتيح، يرجى إزالة الربط أولًا</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>تم حذف المفتاح المتقدم</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>مفتاح واحد</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ضغط مطوّل</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>مدة الضغط المطوّل</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>لا توجد مفاتيح متقدمة</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>للمفتاح وظيفتان: إحداهما عند الضغط المطوّل على المفتاح، والأخرى عند النقر عليه.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>انقر على هذا المفتاح لتشغيل التفعيل المستمر أو إيقافه.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>بعد اكتمال إعداد المفاتيح المتقدمة، يرجى الانتقال إلى</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>عند اختيار "مفتاح واحد"، يكفي النقر على أي مفتاح لإكمال إعداد المفتاح؛</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>عند اختيار "تركيبة مفاتيح"، يجب تحديد مفتاح تركيب واحد على الأقل ومفتاح آخر لإكمال إدخال التركيبة، مثل L_Shift+A أو L_Shift+L_Ctrl+A؛</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>يمكن للمفتاح أداء أربع وظائف: يمكن ربط من 1 إلى 4 وظائف حسب أربع درجات ضغط مختلفة.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، يُلغى المفتاح الذي تم تفعيله أولًا.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، إذا تم تفعيل KEY2 أولًا فسيُلغى. وفي غير ذلك يعمل KEY1 وKEY2 بشكل طبيعي.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، إذا تم تفعيل KEY1 أولًا فسيُلغى. وفي غير ذلك يعمل KEY1 وKEY2 بشكل طبيعي.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، يُلغى تفعيل كل من KEY1 وKEY2.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>نقاط تفعيل إجراءات DKS</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>فشل تنزيل الإصدار الجديد من التطبيق</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>تعذر التحقق من التحديث</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>يتوفر إصدار جديد من التطبيق. هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>تخطي الإصدار الحالي</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>تقدم التنزيل:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>عند اختيار تخطي الإصدار الحالي، لن تظهر مطالبات تحديث لهذا الإصدار بعد الآن</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>تم تنزيل الإصدار الجديد. هل تريد تثبيته الآن؟</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>تعذر بدء تشغيل برنامج التثبيت</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>تعذر بدء تشغيل برنامج التحديث</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>تم تنزيل الإصدار الجديد، لكن لا يمكن تثبيته من هنا: أداة التفويض pkexec غير مثبتة. ثبّت الحزمة pkexec ثم ابحث عن التحديثات مرة أخرى، أو ثبّت الملف الذي تم تنزيله بنفسك:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>تم تنزيل الإصدار الجديد، لكن لا يمكن تثبيته من هنا: برنامج التحديث غير موجود بجانب البرنامج. الملفات التي تم تنزيلها محفوظة هنا:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>تعذّر تثبيت التحديث إلى الإصدار %1: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>لم تجتز الملفات التي تم تنزيلها فحص الأمان (أحد الملفات غير موقّع من الناشر).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>تعذّرت كتابة ملفاته في مجلد البرنامج.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>رُفض إذن تثبيته أو أُلغي.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>انقطع تحديث سابق وتعذّرت استعادة ملفاته.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>كان البرنامج لا يزال يعمل بعد دقيقة من تسليمه التحديث، ولا يمكن استبدال ملفاته أثناء تشغيله.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>لم يتغير شيء. حُذف التنزيل؛ وسيُنزَّل من جديد في التحديث التالي.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>أعد تثبيت البرنامج باستخدام مدير الحزم في نظامك؛ وحتى ذلك الحين لا يمكن تثبيت أي تحديث.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>انقطع تحديث سابق للبرنامج وتعذّرت استعادة ملفاته.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>إعداد المفتاح</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>إضاءة محيطية</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>قفل لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>الاستعلام عن مستوى البطارية</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>إيقاف الإضاءة الخلفية</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>تسجيل الإضاءة</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>عند تشغيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>سكون الإضاءة بعد:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>سكون لوحة المفاتيح بعد:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة ضبط ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>تعطيل ذراع التحكم</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ذراع تحكم Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ذراع تحكم كلاسيكي</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>مللي ث</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>في انتظار لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>متابعة التسجيل</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>اسم المنتج:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>تقدم التحديث:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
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
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>تغيير الاسم</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>فشل التحديث: رُفض البرنامج الثابت قبل كتابة أي شيء في لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>فشل التحديث: فُقد الاتصال بلوحة المفاتيح. عندما تعود إلى وضع تحديث البرنامج الثابت، يُعرض عليها البرنامج الثابت مرة أخرى.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>فشل التحديث: لم تقبل لوحة المفاتيح البرنامج الثابت في %1 محاولات. تبقى في وضع تحديث البرنامج الثابت.</translation>
    </message>
</context>
</TS>
