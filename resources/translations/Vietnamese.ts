<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Không còn nhận phím từ bàn phím: nhấp vào đây để nhận lại</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Gán hồ sơ</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Gán lại phím</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Gán lại bằng phím nào?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>Lớp mặc định</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Lớp FN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Truyền</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Chức năng:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Phím</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Gán lại phím</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Chuyển hồ sơ</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Cấu hình phím</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Đèn bàn phím</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Đèn không gian</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Phím nâng cao</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Tay cầm chơi game</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Vui lòng chọn một phím trước</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Số phím gán loại sự kiện này đã đạt giới hạn</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Thao tác thành công</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Thiết lập thất bại vì văn bản trống</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Thao tác thất bại</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>Vui lòng chọn một ứng dụng thực thi</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>Vui lòng ghi một macro trước</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Không rõ</translation>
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
        <translation>Phím cách</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Đang tải</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>Đã gõ quá nhiều phím khi đang giữ một phím: %1 phím đã bị mất</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Một chương trình khác đang giữ bàn phím: phím sẽ được nhận ngay khi nó nhả ra</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Bàn phím đã rảnh: hãy nhấn một phím</translation>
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
        <translation>Đèn tùy chỉnh</translation>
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
        <translation>%1 không phải là tệp thông thường: được giữ nguyên, không đọc gì từ nó và không lưu gì vào nó</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>giá trị kích hoạt</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>thời gian ngủ</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>đèn phím</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>đèn bên</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>đèn tùy chỉnh đang dùng</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>Những gì bàn phím báo về %1 chưa được lưu và sẽ mất khi chương trình kết thúc</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 không được phép đọc (quyền truy cập bị từ chối): được giữ nguyên, không đọc gì từ nó và không lưu gì vào nó</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>Không đọc được %1: được giữ nguyên, không đọc gì từ nó và không lưu gì vào nó</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 thuộc về người dùng khác: được giữ nguyên, không đọc gì từ nó và không lưu gì vào nó</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 lớn hơn nhiều so với bất kỳ tệp nào chương trình ghi: được giữ nguyên, không đọc gì từ nó và không lưu gì vào nó</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>Loại switch đã giữ cho một phím không có trên bàn phím này: phím giữ loại của nó</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>Bàn phím chưa báo các giá trị của những phím này trước khi giá trị của hồ sơ khác được gửi; giá trị riêng của chúng đã bị mất: %1. Một giá trị đặt cho phím như vậy trên trang kích hoạt lại cho phím giá trị riêng</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Chưa kết nối thiết bị</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tùy chỉnh phím</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Phím nâng cao</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Đèn</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Đang hiệu chỉnh phím, vui lòng chờ</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Vui lòng chuyển sang chế độ hiệu chỉnh phím trước</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Vui lòng chọn một phím trước</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Thao tác thành công</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Hiệu chỉnh phím thành công</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Đang hiệu chỉnh phím</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Hiệu chỉnh phím thất bại</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Vui lòng nhấn tất cả các phím</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Đang hiệu chỉnh tất cả các phím ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Vui lòng nhấn các phím</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Đang hiệu chỉnh phím ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Đã truyền cấu hình</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Truyền cấu hình thất bại, vui lòng thử lại</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Thiết bị đang ngoại tuyến</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Thiết bị đã được bật</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Không mở được thiết bị, vui lòng thử lại</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Tắt tay cầm</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Tay cầm Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Tay cầm cổ điển</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Đèn không thể ngủ muộn hơn bàn phím</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Thời gian ngủ của bàn phím quá ngắn</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Đặt thời gian ngủ thất bại</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Đã đặt thời gian ngủ</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Lưu ý: thiết bị sẽ khởi động lại!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Số hồ sơ đã đạt tối đa</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Tạo thất bại, nút chỉ mục đã tồn tại, vui lòng kiểm tra</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Tạo hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Đã tạo hồ sơ</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Cần giữ lại ít nhất một hồ sơ</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Đã xóa hồ sơ</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Xóa hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Đã sửa hồ sơ</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Tên hồ sơ không được để trống</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Sửa hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Vui lòng chọn thư mục lưu trước</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Nút chỉ mục này không tồn tại</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Đã xuất hồ sơ</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Xuất hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Mở tệp hồ sơ</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Tệp hồ sơ (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Vui lòng chọn tệp cần nhập trước</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Đã nhập hồ sơ</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Nhập hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Thao tác thất bại</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Đặt lại hồ sơ hiện tại?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Chế độ công tắc hỗn hợp</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>Quá nhiều macro hoặc phím nâng cao: bàn phím chứa tối đa 10 và 40</translation>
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
        <translation>Kiểm tra phím</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Chuyển chế độ chính</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>Macro trên phím %1 có %2 sự kiện; bàn phím chỉ chứa được tối đa %3</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>Bàn phím không phản hồi; thao tác đang chạy đã bị dừng</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>Bàn phím đã phản hồi trở lại</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>Truyền cấu hình tới %1 thất bại: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Đã truyền cấu hình tới %1</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>Truyền cấu hình tới %1 thất bại, vui lòng thử lại</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>Chưa đặt lại xong: một hồ sơ khác đã được chọn</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>Đang mở %1: có thể thay đổi hồ sơ khi đã mở xong</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>Đang đọc các giá trị của bàn phím vào %1: hồ sơ sẽ bị xóa khi chúng được lưu</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>Đang đọc các giá trị của bàn phím vào %1: trang sẽ chuyển sang %2 khi chúng được lưu</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>Đã hủy việc xóa %1</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>Đã hủy việc chọn %1</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>Bàn phím không phản hồi: %1 bị xóa ngay bây giờ</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>Bàn phím không phản hồi: trang chuyển sang %1 mà không có các giá trị bàn phím chưa báo</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 đã bị rút ra hoặc một bàn phím khác đã thay thế; không có gì thay đổi.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>Đang hỏi máy chủ cập nhật…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>Đang tải firmware: %1%</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (firmware %2) đang chờ ở chế độ nâng cấp firmware. Ghi firmware %3 vào bàn phím ngay bây giờ?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>Không thể xác minh bản cập nhật chương trình cơ sở cho %1</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>Không thể tải firmware cho %1: không kết nối được máy chủ cập nhật.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>Không thể tải firmware cho %1: máy chủ cập nhật đã từ chối đăng nhập.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>Không thể tải firmware cho %1: quá trình truyền từ máy chủ cập nhật đã bị ngắt.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>Không thể tải firmware cho %1: máy chủ cập nhật đã từ chối gửi.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>Không thể tải firmware cho %1: máy chủ cập nhật không có firmware cho bàn phím này.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>Không thể tải firmware cho %1: máy chủ cập nhật không có firmware cho các bàn phím này.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>Máy chủ cập nhật không có firmware cho %1.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>Không thể tải firmware cho %1: không thể lưu trên máy tính này.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 đang chờ ở chế độ nâng cấp firmware.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>Nhấn &quot;Kiểm tra cập nhật firmware&quot; trong phần cài đặt hoặc cắm lại bàn phím để thử lại.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 không còn chờ ở chế độ nâng cấp firmware; chưa ghi gì vào bàn phím.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Thông tin firmware</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Tay cầm Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Tay cầm cổ điển</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Hiện màn hình nền</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Máy tính của tôi</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Khóa máy tính</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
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
        <translation>1. Giải thích</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. Giải thích</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. Giải thích</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. Giải thích</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. Giải thích</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Giải thích</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Trước tiên, vào chế độ hiệu chỉnh phím;</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Nhập phím?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>Cấu hình phím</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Vui lòng chọn đường dẫn đến ứng dụng</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Chọn ứng dụng</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Nhập văn bản ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>Văn bản quá dài: một phím chứa tối đa %1 byte văn bản, với văn bản này là khoảng %2 ký tự. Vui lòng rút ngắn.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>Đèn bàn phím</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Độ sáng:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tốc độ:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Hướng:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Đủ màu</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Màu trên</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Màu dưới</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Chế độ đèn</translation>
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
        <translation>Nhịp thở</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Sóng</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Lấp lánh</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Gợn sóng tự động</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Sọc</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Cực quang</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Gợn sóng</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Phản ứng</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Chữ thập</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Pháo hoa</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Phản hồi tốc độ</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Nhịp điệu âm nhạc</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Va chạm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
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
        <translation>Kiểu phát</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Số lần phát</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Số lần phát 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Gán macro</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Phát một lần</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Phát nhiều lần</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Bật/tắt phát liên tục</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Phát trong khi giữ phím được gán</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Ghi macro</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Nhóm macro</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Cài đặt độ trễ</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Ghi độ trễ</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Không trễ</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Độ trễ mặc định</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Bắt đầu ghi</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Danh sách sự kiện</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Bản ghi trống</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Chèn sự kiện</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Chèn sự kiện phía sau</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Chèn sự kiện phía trước</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Sự kiện bàn phím</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Sự kiện chuột</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Nhấn phím</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Nhấp chuột trái</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Nhấp chuột giữa</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Nhấp chuột phải</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Thêm macro thất bại</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Đã thêm macro</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Số macro đã đạt tối đa</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>Macro đang được gán cho phím, vui lòng gỡ gán trước</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Đã xóa macro</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Vui lòng chọn một macro trước</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Đã xóa bản ghi macro</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Tên macro không được để trống</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Đã đổi tên macro</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Vui lòng chọn một vị trí trước</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Vui lòng nhập một phím</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Số sự kiện ghi đã đạt giới hạn</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Chèn thành công</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Sửa thành công</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Vui lòng chọn thư mục lưu trước</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Xuất macro thất bại</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Đã xuất macro</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Nhập macro thất bại</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Đã nhập macro</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Bắt đầu ghi macro</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Dừng ghi macro</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>Một chương trình khác đang giữ bàn phím: việc ghi sẽ bắt đầu ngay khi nó nhả ra</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>Bàn phím đã rảnh: đang ghi</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Một chương trình khác đang giữ bàn phím: phím sẽ được nhận ngay khi nó nhả ra</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Bàn phím đã rảnh: hãy nhấn một phím</translation>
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
        <translation>Chuột trái</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Chuột giữa</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Chuột phải</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Phím bắn tỉa</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Lùi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Cuộn xuống</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Cuộn lên</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Nút chuột</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Phát/Tạm dừng</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Bài tiếp theo</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Bài trước</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Âm lượng +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Âm lượng -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Trình phát</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính bỏ túi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Thư điện tử</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Độ sáng màn hình +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Độ sáng màn hình -</translation>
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
        <translation>Khi khóa Win bật:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Tắt phím Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Tắt SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Tắt ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Tắt ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Đèn ngủ sau:</translation>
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
        <translation>giây</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Bàn phím ngủ sau:</translation>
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
        <translation>phút</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Không cho ngủ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Chế độ tay cầm:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Thuộc tính bàn phím</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Đặt lại hồ sơ hiện tại</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>Không tìm thấy chương trình cài đặt bàn phím của hệ thống</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>Không mở được cài đặt bàn phím</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>Nhấn nhẹ</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Nhấn mạnh</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Đổi tên</translation>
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
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Phím nâng cao</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Phím nâng cao</translation>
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
        <translation>Tạo</translation>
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
        <translation>Phím có hai chức năng: một khi giữ phím và một khi nhấn nhả phím.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Nhấn nhả</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Thời gian giữ</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Nhấn phím này để bật hoặc tắt kích hoạt liên tục.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Chưa có phím nâng cao</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Phím đơn</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Sau khi cấu hình xong phím nâng cao, vui lòng chuyển đến "XXXXX-&gt;XXXXX" để hoàn tất việc gán.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Khi chọn "Phím đơn", chỉ cần nhấp vào một phím là hoàn tất cấu hình phím; 
Khi chọn "Tổ hợp phím", cần chọn ít nhất một phím tổ hợp và một phím khác để hoàn tất việc nhập tổ hợp phím, ví dụ L_Shift+A hoặc L_Shift+L_Ctrl+A;</translation>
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
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Tự khởi động</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Chạy khi hệ thống khởi động (thu nhỏ)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Thu nhỏ xuống khay hệ thống khi đóng</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Nâng cấp phần mềm</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kiểm tra cập nhật firmware</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Cửa hàng</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Phần mềm ứng dụng</translation>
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
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Bản quyền (C) 2026 Tovrel, bảo lưu mọi quyền.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>Đèn không gian</translation>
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
        <translation>Tất cả các phím của bàn phím hiện tại</translation>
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
        <translation>Đèn theo nhạc không nghe được đầu ra âm thanh: %1. Nó sẽ tự thử lại.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>Không lưu được cài đặt: tệp của nó không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>Không lưu được cài đặt: tệp của nó thuộc về người dùng khác</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>Không lưu được cài đặt: không thể thay đổi tệp của nó</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>Không lưu được cài đặt: tệp của nó lớn hơn nhiều so với bất kỳ tệp nào chương trình ghi</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>Không lưu được cài đặt: ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>Không lưu được cài đặt: tệp của nó sẽ lớn hơn bất kỳ tệp nào chương trình đọc</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>Không lưu được cài đặt: hệ thống tệp chỉ đọc</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>Không lưu được cài đặt: quyền truy cập bị từ chối</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Không lưu được cài đặt</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>tệp cần ghi thuộc về người dùng khác</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>không thể thay đổi tệp cần ghi</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>tệp cần ghi lớn hơn nhiều so với bất kỳ tệp nào chương trình ghi</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>tệp cần ghi sẽ lớn hơn bất kỳ tệp nào chương trình đọc</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>tệp cần ghi không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>hệ thống tệp chỉ đọc</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>quyền truy cập bị từ chối</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Xuất hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Nhập hồ sơ thất bại</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Xuất macro thất bại</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Nhập macro thất bại</translation>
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
        <translation>Điểm kích hoạt cho các hành động DKS</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>Hồ sơ này không có giá trị riêng cho phím này: chúng đã bị mất trước khi bàn phím báo. Một giá trị đặt ở đây lại cho phím giá trị riêng</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Nhấn</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Nhả</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Theo dõi hành trình</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Độ nhạy khi nhấn và nhả</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Kích hoạt nhanh</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Đặt lại độ nhạy</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Chống dội phím</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Tần số phản hồi</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Chế độ hiệu chỉnh phím</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Bắt đầu hiệu chỉnh</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Dừng hiệu chỉnh</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Tùy chỉnh hành trình kích hoạt và hành trình đặt lại theo cách bạn muốn nhấn hoặc nhả phím.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Bạn có thể đặt riêng hành trình nhấn (kích hoạt) và nhả (đặt lại) cho kích hoạt nhanh.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Hiệu chỉnh tất cả phím</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Hiệu chỉnh phím</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Hành trình kích hoạt phím</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Hãy chọn một hoặc nhiều phím trong vùng bàn phím ở trên, rồi điều chỉnh kích hoạt của các phím đó.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Khi thay switch trên bàn phím bằng switch hiển thị bên dưới, vui lòng chọn phím tương ứng trong vùng bàn phím ở trên, rồi nhấp vào nút bên dưới để chuyển.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Sau khi thay, switch sẽ hiển thị bằng màu tương ứng; cần hiệu chỉnh phím để tránh ảnh hưởng do khác biệt giữa các switch khác nhau.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Chức năng:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Vùng chết</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Vùng chết trên</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Vùng chết dưới</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>Bàn phím chưa báo các giá trị của phím này</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Hành trình</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chỉnh</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tần số</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Độ nhạy riêng</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Nhấn/Nhả</translation>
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
        <translation>Giải thích loại switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Chưa thêm tính năng tùy chỉnh nào</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Giải thích</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Vào chế độ hiệu chỉnh</translation>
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
        <translation>Theo dõi lực nhấn</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Vùng chết</translation>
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
        <translation>Nâng cấp phần mềm</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Đã có phiên bản mới của ứng dụng. Bạn có muốn cập nhật không?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Tiến độ tải xuống:</translation>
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
        <translation>Đang tải...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Không rút thiết bị trong khi đang cập nhật firmware!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Cập nhật thành công</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>Cập nhật thất bại: đã mất kết nối với bàn phím. Hãy kết nối lại, rồi nhấn Cập nhật.</translation>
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
        <translation>Bàn phím ảo</translation>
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
        <translation>Đã thoát phần mềm</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Xung đột, phần mềm đã ngừng hoạt động!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Âm lượng +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Âm lượng -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Phát/Tạm dừng</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Bài tiếp theo</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Bài trước</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Trình phát</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính bỏ túi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Thư điện tử</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Độ sáng màn hình +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Độ sáng màn hình -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Chuột trái</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Chuột giữa</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Chuột phải</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Cuộn lên</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Cuộn xuống</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Lùi</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Phím bắn tỉa</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Chuyển cửa sổ</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Hiện màn hình nền</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Máy tính của tôi</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Khóa máy tính</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Khóa/mở khóa Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Khóa Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Mở khóa Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Lớp mặc định</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Lớp FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Lớp FN1</translation>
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
        <translation>Chuyển sang 2,4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Chuyển sang USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Đèn tổng thể</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Đèn tương tác</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Toàn bộ đèn</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Độ sáng +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Độ sáng -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Tốc độ +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Tốc độ -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Chế độ toàn màu</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Đã đổi màu trên</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Đã đổi màu dưới</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Hướng +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Hướng -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Hướng vòng lặp</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Tùy chỉnh 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Tùy chỉnh 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Đóng tất cả</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Tắt đèn nền</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Tắt đèn cạnh</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Dừng đèn cạnh</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Trục X trái</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Trục X phải</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Trục Y lên</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Trục Y xuống</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Trục Z tiến</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Trục Z lùi</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Xoay Z tiến</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Xoay Z lùi</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Xoay X trái</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Xoay X phải</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Xoay Y lên</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Xoay Y xuống</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Cần ga</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Cánh lái độ cao</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Bàn đạp ga</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Bánh lái</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Nút kích hoạt</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Nút 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Nút 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Nút 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Nút 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Nút 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Nút 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Nút 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Nút 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Nút 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Nút 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Nút 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Nút 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Mũi tên lên</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Mũi tên xuống</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Mũi tên trái</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Mũi tên phải</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Cần trái lên</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Cần trái xuống</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Cần trái sang trái</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Cần trái sang phải</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Cần phải lên</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Cần phải xuống</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Cần phải sang trái</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Cần phải sang phải</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Cò trái</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Cò phải</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Nút A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Nút B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Nút X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Nút Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Phím menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Nhấn cần trái</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Nhấn cần phải</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Nút vai trái</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Nút vai phải</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Tiếng Hàn/Tiếng Anh</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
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
        <translation>Không thể gán lại</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Thu nhỏ(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Phóng to(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Khôi phục(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Thoát(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Nhấp chuột trái</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Nhấp chuột giữa</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Nhấp chuột phải</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Vui lòng nhập một phím</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Vui lòng nhập độ trễ</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Sau khi ghi xong nhóm macro, vui lòng chuyển đến</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tùy chỉnh phím</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>để hoàn tất việc gán.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>Tệp đã tồn tại. Thay thế?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Mở tệp macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Tệp macro (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Dừng ghi</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Bắt đầu ghi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Tự khởi động</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Chạy khi hệ thống khởi động (thu nhỏ)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Thu nhỏ xuống khay hệ thống khi đóng</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kiểm tra cập nhật firmware</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Nâng cấp phần mềm</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Không có thiết bị nào cần nâng cấp</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Không có phiên bản phần mềm mới</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Không kết nối được máy chủ</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>Máy chủ cập nhật đã từ chối đăng nhập</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>Máy chủ cập nhật không có thông tin cập nhật cho chương trình này</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>Quá trình truyền từ máy chủ cập nhật đã bị ngắt</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>Máy chủ cập nhật đã từ chối gửi tệp</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>Không thể lưu tệp tải xuống trên máy tính này</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Lỗi mạng, vui lòng kiểm tra</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Thiết lập thành công</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Thiết lập thất bại</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Số Snap Tap đã đạt tối đa</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Đã tạo Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Đã xóa Snap Tap</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>Bật chức năng PRCS</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>Tắt chức năng PRCS</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>Chuyển chức năng PRCS thất bại, vui lòng thử lại</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>Đã lưu cấu hình PRCS</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>Lưu cấu hình PRCS thất bại, vui lòng thử lại</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Chọn 2 phím trong bản xem trước bên phải để thiết lập Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap theo dõi 2 phím đã chọn và kích hoạt chúng theo thiết lập bạn chọn.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Tất cả các phím của bàn phím hiện tại</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap trống</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Lưu vào thiết bị</translation>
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
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Sóng</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Thiết bị không có đèn không gian</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Bàn phím/Đèn không gian</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Thao tác thất bại</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Tên đèn tùy chỉnh không được để trống</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Đã đổi tên đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Không đổi được tên đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Độ sáng:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tốc độ:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Hướng:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Đủ màu</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Màu trên</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Màu dưới</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nhịp thở</translation>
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
        <translation>Rắn săn mồi</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Phản ứng</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Cực quang</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Gợn sóng</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Lấp lánh</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Chữ thập</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Phản hồi tốc độ</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Gợn sóng tự động</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Sọc</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Pháo hoa</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Nhịp điệu âm nhạc</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Va chạm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Switch từ tính 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Switch từ tính 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Switch từ tính 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Switch từ tính 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Switch từ tính 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Switch từ tính 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Switch từ tính 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Switch từ tính 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Switch từ tính 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Switch từ tính 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Switch từ tính 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Switch từ tính 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Switch từ tính 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Switch từ tính</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Trước tiên, vào chế độ hiệu chỉnh phím;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Khi bật, kích hoạt nhanh chỉ kết thúc khi bạn nhả phím hoàn toàn.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Khi tắt, phím chỉ được nhả khi switch trở về điểm kích hoạt, và kích hoạt nhanh kết thúc.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Đặt thời gian cần giữ phím để kích hoạt.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Khi bật hiệu chỉnh tất cả phím, vui lòng nhấn tất cả các phím để hoàn tất hiệu chỉnh.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Hành trình</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chỉnh</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tần số</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Vùng chết</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Chọn một phím;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Nhấp vào "Bắt đầu hiệu chỉnh";</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Nhấn phím đã chọn;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Kết quả hiệu chỉnh phím được hiển thị;</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Nhấp vào nút "Bắt đầu hiệu chỉnh";</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Nhấn các phím cần hiệu chỉnh (nhấn xuống hết hành trình);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Chờ đến khi phím tương ứng chuyển sang trạng thái được chọn, việc hiệu chỉnh phím đã hoàn tất;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Nhấp vào nút "Dừng hiệu chỉnh".</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Phím thường</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Phím đặc biệt</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Số lượng phím nâng cao đã đạt mức tối đa</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Đã tạo phím nâng cao</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>Phím nâng cao đang được gán cho phím, vui lòng gỡ gán trước</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Đã xóa phím nâng cao</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Phím nâng cao</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Phím đơn</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Nhấn nhả</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Thời gian giữ</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Chưa có phím nâng cao</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Phím có hai chức năng: một khi giữ phím và một khi nhấn nhả phím.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Nhấn phím này để bật hoặc tắt kích hoạt liên tục.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Sau khi cấu hình xong phím nâng cao, vui lòng chuyển đến</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Khi chọn "Phím đơn", chỉ cần nhấp vào một phím là hoàn tất cấu hình phím;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Khi chọn "Tổ hợp phím", cần chọn ít nhất một phím tổ hợp và một phím khác để hoàn tất việc nhập tổ hợp phím, ví dụ L_Shift+A hoặc L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Phím có thể thực hiện bốn chức năng: có thể gán từ 1 đến 4 chức năng theo bốn độ sâu nhấn khác nhau.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Khi cả KEY1 và KEY2 đều được kích hoạt, phím kích hoạt trước sẽ bị hủy.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Khi cả KEY1 và KEY2 đều được kích hoạt, nếu KEY2 kích hoạt trước thì KEY2 sẽ bị hủy. Trong các trường hợp khác, KEY1 và KEY2 kích hoạt bình thường.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Khi cả KEY1 và KEY2 đều được kích hoạt, nếu KEY1 kích hoạt trước thì KEY1 sẽ bị hủy. Trong các trường hợp khác, KEY1 và KEY2 kích hoạt bình thường.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Khi cả KEY1 và KEY2 đều được kích hoạt, kích hoạt của cả KEY1 và KEY2 sẽ bị hủy.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Điểm kích hoạt cho các hành động DKS</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Không tải xuống được phiên bản mới của ứng dụng</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Không thể xác minh bản cập nhật</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Đã có phiên bản mới của ứng dụng. Bạn có muốn cập nhật không?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Tiến độ tải xuống:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Nếu bỏ qua phiên bản này, bạn sẽ không còn nhận được thông báo cập nhật cho phiên bản này</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Đã tải xuống phiên bản mới. Bạn có muốn cài đặt ngay không?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>Không khởi động được trình cài đặt</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>Không khởi động được trình cập nhật</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>Phiên bản mới đã được tải xuống nhưng không thể cài đặt từ đây: công cụ xác thực pkexec chưa được cài đặt. Hãy cài gói pkexec rồi kiểm tra cập nhật lại, hoặc tự cài đặt tệp đã tải xuống:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>Phiên bản mới đã được tải xuống nhưng không thể cài đặt từ đây: thiếu chương trình cập nhật bên cạnh chương trình. Tệp đã tải xuống được giữ tại đây:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>Không thể cài đặt bản cập nhật lên phiên bản %1: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>các tệp đã tải xuống không vượt qua kiểm tra bảo mật (một tệp không được nhà phát hành ký).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>không thể ghi các tệp của bản cập nhật vào thư mục của chương trình.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>quyền cài đặt đã bị từ chối hoặc bị hủy.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>một bản cập nhật trước đó đã bị gián đoạn và không thể khôi phục các tệp của nó.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>chương trình vẫn đang chạy một phút sau khi chuyển giao bản cập nhật, và không thể thay thế các tệp của nó khi nó đang chạy.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>Không có gì thay đổi. Bản tải xuống đã bị xóa; lần cập nhật tiếp theo sẽ tải lại từ đầu.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>Hãy cài đặt lại chương trình bằng trình quản lý gói của hệ thống; cho đến lúc đó không thể cài đặt bản cập nhật nào.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>Một bản cập nhật trước đó của chương trình đã bị gián đoạn và không thể khôi phục các tệp của nó.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Gán lại phím</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Chuyển hồ sơ</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Cấu hình phím</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Tay cầm chơi game</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Đèn bàn phím</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Đèn không gian</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Khóa bàn phím</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Kiểm tra dung lượng pin</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Dừng đèn nền</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Ghi hiệu ứng đèn</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Khi khóa Win bật:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Tắt phím Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Tắt SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Tắt ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Tắt ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Đèn ngủ sau:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Bàn phím ngủ sau:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Đặt lại hồ sơ hiện tại</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Thuộc tính bàn phím</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Không cho ngủ</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Tắt tay cầm</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Tay cầm Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Tay cầm cổ điển</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>Đang chờ bàn phím</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>Tiếp tục ghi</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Tên sản phẩm:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Tiến độ cập nhật:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Phiên bản hiện tại:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Phiên bản mới:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Hoàn tất</translation>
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
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Đổi tên</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>Cập nhật thất bại: firmware đã bị từ chối trước khi bất cứ thứ gì được ghi vào bàn phím.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>Cập nhật thất bại: đã mất kết nối với bàn phím. Khi bàn phím trở lại chế độ nâng cấp firmware, firmware sẽ được đề xuất lại.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>Cập nhật thất bại: bàn phím không nhận firmware sau %1 lần thử. Bàn phím vẫn ở chế độ nâng cấp firmware.</translation>
    </message>
</context>
</TS>
